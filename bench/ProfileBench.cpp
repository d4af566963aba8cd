// Wire-format costs of one batch call: encoding the queued commands and decoding the
// profile the cloud function answers with. Budget: a full profile decodes in under 0.5 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rules/profile/ProfileJson.h"

namespace planetbot {
namespace {

// Prepares sample data once per benchmark and times only its conversion to or from JSON. Commands
// are encoded down to the final text, while the profile is decoded in two ways, from text and from
// a JSON tree already in memory. Both decoders get their input from `EncodeProfile`, so they read
// what this program's own encoder writes.
std::vector<BatchCommandDTO> HundredCommands() {
  std::vector<BatchCommandDTO> commands;
  for (int i = 0; i < 100; ++i) {
    BatchCommandDTO c;
    // The remainder cycles through the command types, so the batch mixes them instead of repeating
    // one.
    c.Type = static_cast<BatchCommandType>(i % BatchCommandTypeCount);
    c.Id = i % 3 == 0 ? "" : "SHOULDER_PADS";
    c.Param1 = i * 7;
    c.Param2 = -i;
    c.Param3 = i * 1000;
    c.Flag = i % 2 == 0;
    // Only these two types carry the nested progress object, so their share of the batch affects
    // the size of the text.
    if (c.Type == BatchCommandType::VICTORY || c.Type == BatchCommandType::DEFEAT)
      c.Progress = TaskProgressDTO{40, 6, 12, true, false, true};
    commands.push_back(std::move(c));
  }
  return commands;
}

// Every list filled as a long-standing player's profile would be.
PlayerDataDTO FullProfile() {
  // The nested parts are filled through their pointers, which relies on a new `PlayerDataDTO`
  // having already created them. The coin balance of 123456789012 is beyond 32 bits, so the wide
  // number path is used as well.
  PlayerDataDTO p;
  p.Level = 35;
  *p.Balance = {123456789012LL, 987654321LL, 4500, 12};
  *p.Materials = {11, 22, 33, 44, 55, 66, 77, 88};
  for (const char* type :
       {"BLASTER", "ARMOR", "HELMET", "BOOTS", "GLOVES", "JETPACK", "SHOULDER_PADS", "KNEE_PADS"})
    p.Inventory.push_back(std::make_shared<InventoryItemDTO>(InventoryItemDTO{type, 42, 5}));
  *p.DailyShop->Coins = {500, false};
  *p.DailyShop->Parts = {1200, true};
  *p.DailyShop->Materials = {"GLOVES", 8, false};
  for (int i = 0; i < 6; ++i)
    p.DailyShop->Items.push_back(
        std::make_shared<DailyMaterialItemDTO>(DailyMaterialItemDTO{"HELMET", 5 + i, 100 * i, i % 2 == 0}));
  p.DailyShop->SecondsToRotate = 43210;
  p.DailyShop->Rotation = 3;
  p.Chests = 4;
  p.Opened = 120;
  *p.StarterPack = {true, 86400};
  // Tiers 0 to 29 go into both lists, 60 entries in all.
  for (int tier = 0; tier < 30; ++tier) {
    p.BattlePass->FreeClaimed.push_back(tier);
    p.BattlePass->PremiumClaimed.push_back(tier);
  }
  p.Tasks->Unlocked = true;
  p.Tasks->SecondsToExpire = 7200;
  for (int i = 0; i < 10; ++i)
    p.Tasks->Items.push_back(std::make_shared<TaskDTO>(
        TaskDTO{"task" + std::to_string(i), 10, i, i % 3 == 0, 100, 200, 5, "BOOTS"}));
  return p;
}

void BM_EncodeHundredCommands(benchmark::State& state) {
  const auto commands = HundredCommands();
  for (auto _ : state) {
    // `dump` belongs to the measured work: the figure covers building the JSON tree and writing it
    // out.
    std::string text = ProfileJson::EncodeCommands(commands).dump();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_EncodeHundredCommands)->Unit(benchmark::kMicrosecond);

void BM_DecodeFullProfileFromText(benchmark::State& state) {
  // Encoded once, outside the loop; the `bytes` counter gives the size the decoding time relates
  // to.
  const std::string text = ProfileJson::EncodeProfile(FullProfile()).dump();
  state.counters["bytes"] = static_cast<double>(text.size());
  for (auto _ : state) {
    auto profile = ProfileJson::DecodeProfileText(text);
    benchmark::DoNotOptimize(profile);
  }
}
BENCHMARK(BM_DecodeFullProfileFromText)->Unit(benchmark::kMicrosecond);

void BM_DecodeFullProfileFromParsedJson(benchmark::State& state) {
  // Kept as a tree and never turned into text, so the gap between this figure and the previous
  // benchmark's is roughly the cost of parsing.
  const nlohmann::json json = ProfileJson::EncodeProfile(FullProfile());
  for (auto _ : state) {
    auto profile = ProfileJson::DecodeProfile(json);
    benchmark::DoNotOptimize(profile);
  }
}
BENCHMARK(BM_DecodeFullProfileFromParsedJson)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace planetbot
