// One profile update of the main menu with every screen bound: the menu scene's root with its
// tab screens, the reward track (all tiers), the daily tasks (every configured task) and the
// inventory (all eight gear cards). Each iteration installs the other of two profiles and
// raises `OnDataUpdated` once: the same profile again (the cloud's usual answer), one claimed
// tier, and every screen changing at once. Goal: under 1 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backend/profile/PlayerStateManager.h"
#include "menu/TasksConfig.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"
#include "rules/catalogue/GearTypeKeys.h"
#include "rules/profile/ProfileJson.h"
#include "rules/rewards/BattlePassConfig.h"

namespace planetbot {
namespace {

pb::Json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return pb::Json::parse(text.str());
}

/// A level-8 player with every gear item, every configured task and the track `variant`
/// moves along: the two variants differ in what each screen shows.
std::shared_ptr<PlayerDataDTO> Profile(const std::filesystem::path& source, int variant) {
  auto p = ProfileJson::DecodeProfile(ReadJson(source / "tests/rules/fixtures/profile_full.json"));
  p->Level = 8;
  p->Balance->Coins = 12345 + 100 * variant;
  p->Balance->Parts = 678 + 10 * variant;
  p->Balance->SkipAds = 2;
  const auto track = pb::Assets::Load<BattlePassConfig>("Config/BattlePassConfig");
  const int tiers = static_cast<int>(track->Tiers.size());
  // Half way along the track, then five tiers further, with the tiers below claimed.
  const int reached = tiers / 2 + 5 * variant;
  p->Balance->PowerCores = 30 * reached + 7;
  p->BattlePass->Premium = true;
  p->BattlePass->FreeClaimed.clear();
  p->BattlePass->PremiumClaimed.clear();
  for (int i = 0; i < reached - 2; ++i) {
    p->BattlePass->FreeClaimed.push_back(i);
    if (i % 2 == variant) p->BattlePass->PremiumClaimed.push_back(i);
  }
  p->Inventory.clear();
  int n = 0;
  for (const char* type : GearTypeKeys::All) {
    auto item = std::make_shared<InventoryItemDTO>();
    item->Type = type;
    item->Level = 5 + n + variant;
    item->Rank = 1 + (n + variant) % 4;
    p->Inventory.push_back(item);
    ++n;
  }
  const auto quests = pb::Assets::Load<TasksConfig>("Config/TasksConfig");
  p->Tasks->Unlocked = true;
  p->Tasks->SecondsToExpire = 5 * 3600;
  p->Tasks->Items.clear();
  n = 0;
  for (const auto& quest : quests->Quests) {
    auto task = std::make_shared<TaskDTO>();
    task->Id = quest.Id;
    task->Goal = 5;
    task->Count = (n + variant) % 7;
    task->Claimed = (n + variant) % 3 == 0 && task->Count >= task->Goal;
    task->RewardCoins = n % 3 == 0 ? 100 : 0;
    task->RewardParts = n % 3 == 1 ? 50 : 0;
    task->RewardMaterials = n % 3 == 2 ? 4 : 0;
    task->MaterialType = GearTypeKeys::All[n % GearTypeKeys::All.size()];
    p->Tasks->Items.push_back(task);
    ++n;
  }
  return p;
}

/// The menu scene's root, its sound hub and the notification scheduler, past the opening.
std::unique_ptr<pb::Engine> BuildMenu(const std::filesystem::path& source, benchmark::State& state) {
  const pb::Json menuScene = ReadJson(source / "content/Game/Scenes/MainMenu.json");
  pb::Json objects = pb::Json::array();
  for (const auto& o : menuScene.at("objects"))
    if (o.value("id", "") == "menu" || o.value("id", "") == "audioFeedback" ||
        o.value("id", "") == "notifications")
      objects.push_back(o);
  auto engine = std::make_unique<pb::Engine>();
  auto* scene = engine->Scenes().CreateScene("Bench");
  engine->Scenes().SetActiveScene(scene);
  for (const auto& problem :
       pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", objects}}, "bench", *scene))
    state.SkipWithError(problem.c_str());
  engine->StepSeconds(2);
  return engine;
}

/// The profile after one claim: the first reached free reward left is taken, its coins added.
std::shared_ptr<PlayerDataDTO> AfterOneClaim(const std::filesystem::path& source) {
  auto p = Profile(source, 0);
  const auto& claimed = p->BattlePass->FreeClaimed;
  p->BattlePass->FreeClaimed.push_back(static_cast<int32_t>(claimed.size()));
  p->Balance->Coins += 100;
  return p;
}

/// Each iteration installs the other of `a` and `b` and rebinds every screen; with
/// `withFrame`, the frame that restyles and lays out what changed follows.
void Alternate(benchmark::State& state, std::shared_ptr<PlayerDataDTO> a, std::shared_ptr<PlayerDataDTO> b,
               bool withFrame) {
  PlayerStateManager::Instance().UpdateData(a);
  const std::filesystem::path source(PLANETBOT_SOURCE_DIR);
  auto engine = BuildMenu(source, state);
  const std::shared_ptr<PlayerDataDTO> profiles[2] = {a, b};
  int next = 1;
  for (auto _ : state) {
    PlayerStateManager::Instance().UpdateData(profiles[next]);
    if (withFrame) engine->Step(1.0f / 60.0f);
    next = 1 - next;
  }
  engine.reset();
}

std::filesystem::path Setup() {
  const std::filesystem::path source(PLANETBOT_SOURCE_DIR);
  pb::Content::SetRoot(source / "content");
  pb::Log::SetConsoleLevel(pb::LogLevel::Error);
  return source;
}

// The cloud's usual answer: the profile the screens already show.
void UnchangedProfile(benchmark::State& state) {
  const auto source = Setup();
  Alternate(state, Profile(source, 0), Profile(source, 0), false);
}
// A tier claimed: one card and the balance change.
void OneClaim(benchmark::State& state) {
  const auto source = Setup();
  Alternate(state, Profile(source, 0), AfterOneClaim(source), false);
}
void OneClaimAndItsFrame(benchmark::State& state) {
  const auto source = Setup();
  Alternate(state, Profile(source, 0), AfterOneClaim(source), true);
}
// The worst case: five more tiers reached, half the premium cards, every task and gear card
// and the balances change at once.
void EverythingChanges(benchmark::State& state) {
  const auto source = Setup();
  Alternate(state, Profile(source, 0), Profile(source, 1), false);
}

BENCHMARK(UnchangedProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneClaim)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneClaimAndItsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(EverythingChanges)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace planetbot
