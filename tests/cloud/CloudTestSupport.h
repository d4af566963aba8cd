#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cloud/CloudRules.h"
#include "platform/core/WallClock.h"
#include "rules/profile/ProfileJson.h"

namespace planetbot::cloud::test {

/// Small, fixed rules whose numbers the tests can reason about.
inline CloudRules TestRules() {
  CloudRules rules;
  CloudConfig& c = rules.Config;
  c.StartingItems = {{"BLASTER", 1, 1}};  // the first weapon starts unlocked, the rest locked
  c.DailyDeals = {{2, 2, 0}, {5, 5, 10}, {10, 10, 12}};
  c.AdCoins = 150;
  c.AdParts = 250;
  c.AdMaterials = 5;
  c.TasksUnlockLevel = 0;
  c.TasksPerPeriod = 11;
  c.Tasks = {{"upgrade", 3, 100, 0, 0},  {"rankup", 1, 0, 0, 5},     {"claimdaily", 2, 0, 200, 0},
             {"play", 3, 80, 0, 0},      {"victory", 2, 0, 250, 0},  {"kill", 60, 150, 0, 0},
             {"missile", 20, 0, 150, 0}, {"shotgun", 20, 120, 0, 0}, {"workbench", 2, 0, 0, 4},
             {"hard", 1, 200, 0, 0},     {"boss", 1, 0, 0, 6}};
  c.Products = {{"parts_small", 1, true, true, 50, 500, 0, 0},
                {"parts_large", 1, true, false, 400, 5000, 0, 0},
                {"coins_ad", 1, false, true, 0, 0, 100, 0}};
  c.MaxChestPick = 6;
  c.MaxCollectMaterial = 30;
  c.MaxLevelCoins = 1000;
  c.LevelCoinsGrowth = 100;
  c.MaxLevelParts = 1000;
  c.LevelPartsGrowth = 100;
  c.MaxLevelPowerCores = 60;
  c.MaxLevelKills = 500;
  c.LevelEndsPerBatch = 1;
  c.MinLevelSeconds = 30;
  c.MaxLevelMaterials = 60;
  c.AdClaimsPerBatch = 1;
  c.Products[0].AdClaimsPerDay = 3;
  c.Products[2].AdClaimsPerDay = 3;
  // Every feature open from the first level unless a test locks it.
  rules.Locking.ShopUnlockLevel = 0;
  rules.Locking.DailyShopHiddenUntilLevel = 0;
  rules.Locking.BattlePassUnlockLevel = 0;
  rules.Locking.ChestDropUnlockLevel = 0;
  // Ten stages; stage 3 is hard, stage 5 a boss fight.
  rules.Stages.resize(10);
  rules.Stages[3].Hard = true;
  rules.Stages[5].Boss = true;
  using R = BattlePassRewardType;
  rules.Tiers = {
      {{{R::Coins, 100, ""}}, {{R::Materials, 5, "BOOTS"}, {R::Coins, 200, ""}}},
      {{{R::Parts, 180, ""}}, {{R::Materials, 5, "GLOVES"}, {R::None, 0, ""}}},
      {{{R::Materials, 3, "HELMET"}}, {{R::Coins, 300, ""}, {R::Parts, 50, ""}}},
  };
  rules.FreeBonusCoins = 50;
  rules.PremiumBonusCoins = 300;
  return rules;
}

/// The test rules without the bound on materials per level, for tests that count pick-ups
/// to see that no update is lost.
inline CloudRules RulesWithoutPickupBound() {
  CloudRules rules = TestRules();
  rules.Config.MaxLevelMaterials = 1 << 30;
  return rules;
}

/// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "planetbot-cloud-XXXXXX").string();
    _path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

/// Installs a manual wall clock for the life of the object.
class ClockScope {
 public:
  ClockScope() : Clock(std::make_shared<pb::ManualWallClock>()) { pb::WallClock::Set(Clock); }
  ~ClockScope() { pb::WallClock::Set(nullptr); }
  std::shared_ptr<pb::ManualWallClock> Clock;
};

inline nlohmann::json Command(BatchCommandType type, std::string id = "", int p1 = 0, int p2 = 0, int p3 = 0,
                              bool flag = false, std::optional<TaskProgressDTO> progress = std::nullopt) {
  BatchCommandDTO c;
  c.Type = type;
  c.Id = std::move(id);
  c.Param1 = p1;
  c.Param2 = p2;
  c.Param3 = p3;
  c.Flag = flag;
  c.Progress = progress;
  return ProfileJson::EncodeCommand(c);
}

}  // namespace planetbot::cloud::test
