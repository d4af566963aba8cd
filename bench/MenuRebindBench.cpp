// One profile update of the main menu with every screen bound: the menu scene's root with its
// tab screens, the reward track (all tiers), the daily tasks (every configured task) and the
// inventory (all eight gear cards). Each iteration installs the other of two profiles and
// raises `OnDataUpdated` once: the same profile again (the cloud's usual answer), one claimed
// tier, and every screen changing at once. Goal: under 1 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "MenuBenchScene.h"
#include "menu/TasksConfig.h"
#include "rules/catalogue/GearTypeKeys.h"
#include "rules/rewards/BattlePassConfig.h"

namespace planetbot {
namespace {

/// A level-8 player with every gear item, every configured task and the track `variant`
/// moves along: the two variants differ in what each screen shows.
std::shared_ptr<PlayerDataDTO> Profile(const std::filesystem::path& source, int variant) {
  auto p = menubench::MenuProfile(source);
  p->Balance->Coins += 100 * variant;
  p->Balance->Parts += 10 * variant;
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
  auto engine = menubench::BuildMenu(source, state);
  const std::shared_ptr<PlayerDataDTO> profiles[2] = {a, b};
  int next = 1;
  for (auto _ : state) {
    PlayerStateManager::Instance().UpdateData(profiles[next]);
    if (withFrame) engine->Step(1.0f / 60.0f);
    next = 1 - next;
  }
  engine.reset();
}

// The cloud's usual answer: the profile the screens already show.
void UnchangedProfile(benchmark::State& state) {
  const auto source = menubench::Setup();
  Alternate(state, Profile(source, 0), Profile(source, 0), false);
}
// A tier claimed: one card and the balance change.
void OneClaim(benchmark::State& state) {
  const auto source = menubench::Setup();
  Alternate(state, Profile(source, 0), AfterOneClaim(source), false);
}
void OneClaimAndItsFrame(benchmark::State& state) {
  const auto source = menubench::Setup();
  Alternate(state, Profile(source, 0), AfterOneClaim(source), true);
}
// The worst case: five more tiers reached, half the premium cards, every task and gear card
// and the balances change at once.
void EverythingChanges(benchmark::State& state) {
  const auto source = menubench::Setup();
  Alternate(state, Profile(source, 0), Profile(source, 1), false);
}

BENCHMARK(UnchangedProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneClaim)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneClaimAndItsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(EverythingChanges)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace planetbot
