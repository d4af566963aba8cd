/*
 * Works out what each campaign stage pays, on average and at most, and prints it as a Markdown
 * progression table. ComputeStageYields walks the scene JSON of a stage's sections to count spawn
 * points, then applies the loot, chest and unlock configurations to those counts. Progression adds
 * the stages up in play order and asks PowerBought what gear power each running total buys, and
 * ProgressionTable formats the rows. Nothing is drawn at random: means and maxima come straight
 * from the configured ranges, so the same content gives the same figures.
 */
#include "StageYields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "level/ChestConfig.h"
#include "level/DropLoot.h"
#include "level/LootConfig.h"
#include "menu/ChestViewController.h"
#include "platform/core/Content.h"
#include "rules/campaign/StoryConfig.h"
#include "rules/catalogue/InventoryItem.h"
#include "rules/unlocks/LockingConfig.h"

namespace leveltest {
namespace {

using Json = nlohmann::json;

/// The material chest's quantities, as its view draws them: the first chest offers the same
/// quantity of two types, a later one one of its pairs with equal chance; one pick takes one side.
using Chest = planetbot::ChestViewController;
constexpr double FirstChestPick = Chest::FirstChestQuantity;
// The divisor is twice the number of pairs because a pick takes either side of a pair. Pairs of
// {2, 4} and {3, 5}, for instance, would give 14 / 4 = 3.5.
constexpr double LaterChestPick = [] {
  double sum = 0;
  for (const auto& pair : Chest::QuantityPairs) sum += pair[0] + pair[1];
  return sum / (2 * std::size(Chest::QuantityPairs));
}();
constexpr int LargestChestPick = [] {
  int most = Chest::FirstChestQuantity;
  for (const auto& pair : Chest::QuantityPairs) most = std::max({most, pair[0], pair[1]});
  return most;
}();

/// The enemy templates of every spawn point under `node`: placed ones, and those of the wave
/// templates its arena and boss waves release. Other templates the node places are read too,
/// so a spawn point inside one counts.
class EnemyCounter {
 public:
  std::vector<std::string> Spawns;  ///< one entry per spawn point: the template it may place

  // Recurses through arrays and objects; strings, numbers and other plain values end the
  // recursion. Nothing remembers visited nodes, so a template placed twice adds its spawn points
  // twice.
  void Walk(const Json& node) {
    if (node.is_array()) {
      for (const auto& child : node) Walk(child);
      return;
    }
    if (!node.is_object()) return;
    if (auto type = node.find("type"); type != node.end() && type->is_string()) {
      const auto fields = node.find("fields");
      const bool hasFields = fields != node.end() && fields->is_object();
      if (*type == "EnemySpawnPoint" && hasFields && fields->contains("_enemies")) {
        const Json& enemies = (*fields)["_enemies"];
        // One enemy per point, picked among its templates; a boss among them counts as the boss.
        std::string pick;
        // The first template is kept until a boss replaces it: {A, Boss, B} gives Boss, {A, B}
        // gives A. A point that names no template adds no entry.
        for (const auto& e : enemies)
          if (e.is_string() && (pick.empty() || IsBoss(e.get<std::string>()))) pick = e.get<std::string>();
        if (!pick.empty()) Spawns.push_back(pick);
      }
      if ((*type == "ArenaWave" || *type == "BossWave") && hasFields && fields->contains("_spawns"))
        for (const auto& spawn : (*fields)["_spawns"])
          if (spawn.is_object() && spawn.contains("SpawnTemplate") && spawn["SpawnTemplate"].is_string())
            WalkTemplate(spawn["SpawnTemplate"].get<std::string>());
    }
    if (auto prefab = node.find("prefab"); prefab != node.end() && prefab->is_string())
      WalkTemplate(prefab->get<std::string>());
    // Component fields are left out: only the _enemies and _spawns handled above count, and
    // objects stored in other fields add nothing.
    for (const auto& [key, child] : node.items())
      if (key != "prefab" && key != "fields") Walk(child);
  }

  // Must be set before Walk: calling an empty std::function throws, which would happen at the
  // first spawn point that lists a second template.
  std::function<bool(const std::string&)> IsBoss;

 private:
  void WalkTemplate(const std::string& path) {
    // Enemy templates aren't opened, so an enemy counts through the point that spawns it, not
    // through a direct placement. A template the content doesn't have adds nothing.
    if (path.starts_with("Prefabs/Enemies/") || !pb::Content::Exists(path)) return;
    Walk(pb::Content::ReadJson(path));
  }
};

template <class T>
std::shared_ptr<const T> Config(const char* path) {
  // A missing file or a failed load gives a default-constructed T, so callers can dereference the
  // result without a null check.
  auto loaded = pb::Content::Exists(path) ? pb::Assets::Load<T>(path) : nullptr;
  return loaded ? loaded : std::make_shared<const T>();
}

double Mean(int min, int max) {
  return (min + max) / 2.0;
}

/// The figure as the table prints it.
std::string Printed(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  return buffer;
}

double Tenth(double v) {
  return std::stod(Printed(v));
}

// Applied to one kill's maximum before multiplying by the number of kills, because each drop is
// rounded by itself: 4 becomes 5 and 6 becomes 7 in the yield test.
int Boosted(int max) {
  return planetbot::DropLoot::BoostedAmount(static_cast<float>(max));
}

// One catalogue item during a simulated purchase. Rank 0 means locked: no power, and no levels
// until a rank-up. Item is borrowed, so the catalogue must outlive the Gear.
struct Gear {
  const planetbot::InventoryItem* Item = nullptr;
  int Level = 0;
  int Rank = 0;
  double Materials = 0;  ///< the item's own share when materials are spread

  int Power() const {
    if (Rank <= 0) return 0;
    return planetbot::InventoryConfig::CalculatePower(Item->CalculateHp(Level, Rank),
                                                      Item->CalculateAtk(Level, Rank));
  }
  int PowerPerLevel() const { return Item->PlayerHpIncrementPerLevel + 5 * Item->PlayerAtkIncrementPerLevel; }
  // Unlocking also lifts an item from level 0 to 1; one already levelled keeps its level.
  void RankUp() {
    ++Rank;
    Level = std::max(Level, 1);
  }
  bool CanRankUp() const { return Rank < planetbot::InventoryItem::MaxRank; }
};

}  // namespace

std::vector<StageYield> ComputeStageYields(const std::function<bool(const std::string&)>& isBoss,
                                           const std::string& storyPath) {
  const auto story = Config<planetbot::StoryConfig>(storyPath.c_str());
  const auto loot = Config<planetbot::LootConfig>("Config/Level/LootConfig");
  const auto basic = Config<planetbot::ChestConfig>("Config/Level/BasicChest");
  const auto rewarded = Config<planetbot::ChestConfig>("Config/Level/RewardedChest");
  const auto locking = Config<planetbot::LockingConfig>("Config/LockingConfig");
  std::vector<StageYield> stages;
  // Counts stages across the whole campaign and isn't reset per level: after a level of 3 stages,
  // the next level starts at player level 3.
  int playerLevel = 0;
  bool firstMaterialChest = true;
  for (size_t l = 0; l < story->Levels.size(); ++l) {
    const auto& level = *story->Levels[l];
    const auto& planet = story->GetPlanet(level.Planet);
    for (size_t s = 0; s < level.Stages.size(); ++s, ++playerLevel) {
      const planetbot::StageConfig& config = level.Stages[s];
      StageYield y;
      y.PlayerLevel = playerLevel;
      y.Level = static_cast<int>(l);
      y.StageIndex = static_cast<int>(s);
      // The order decides: the first stage is the tutorial whatever its flags, and a stage flagged
      // both boss and hard is a boss.
      y.Kind = playerLevel == 0   ? "tutorial"
               : config.BossFight ? "boss"
               : config.HardStage ? "hard"
                                  : "stage";
      EnemyCounter counter;
      counter.IsBoss = isBoss;
      for (const auto& section : config.Sections) counter.Walk(pb::Content::ReadJson(planet.Root + section));
      for (const auto& t : counter.Spawns) y.Bosses += isBoss(t) ? 1 : 0;
      y.Enemies = static_cast<int>(counter.Spawns.size());
      const int common = y.Enemies - y.Bosses;

      const int partsYield = loot->GetPartsYield(y.Level);
      const int coinsYield = loot->GetCoinsYield(y.Level);
      const int coreYield = loot->GetPowerCoreYield();
      // Power cores drop once the reward track is open (the run's player level).
      const bool cores = playerLevel >= locking->BattlePassUnlockLevel;

      y.Parts = (common * Mean(loot->CommonMinParts, loot->CommonMaxParts) +
                 y.Bosses * Mean(loot->BossMinParts, loot->BossMaxParts)) *
                partsYield;
      y.MaxParts =
          (common * Boosted(loot->CommonMaxParts) + y.Bosses * Boosted(loot->BossMaxParts)) * partsYield;
      y.Coins = (common * Mean(loot->CommonMinCoins, loot->CommonMaxCoins) +
                 y.Bosses * Mean(loot->BossMinCoins, loot->BossMaxCoins)) *
                coinsYield;
      y.MaxCoins =
          (common * Boosted(loot->CommonMaxCoins) + y.Bosses * Boosted(loot->BossMaxCoins)) * coinsYield;
      if (cores) {
        // A core every 4 to 6 common kills, the first count drawn anywhere below its target:
        // one in five on average, at most the first kill and then every fourth.
        y.PowerCores =
            (common * 2.0 / (loot->MinCommonEnemiesToDropPowerCore + loot->MaxCommonEnemiesToDropPowerCore) +
             y.Bosses * Mean(loot->BossMinPowerCores, loot->BossMaxPowerCores)) *
            coreYield;
        // Integer division counts the full gaps after the first kill's core: with a gap of 4, 9
        // common kills give 1 + 8 / 4 = 3 cores, from kills 1, 5 and 9. The max keeps a configured
        // 0 from dividing by zero.
        const int commonMax =
            common > 0 ? 1 + (common - 1) / std::max(1, loot->MinCommonEnemiesToDropPowerCore) : 0;
        y.MaxPowerCores = (commonMax + y.Bosses * loot->BossMaxPowerCores) * coreYield;
      }

      // The level's one chest.
      y.RewardedChest = story->SpawnRewardedChest(playerLevel);
      const planetbot::ChestConfig& chest = y.RewardedChest ? *rewarded : *basic;
      y.Parts += Mean(chest.MinParts, chest.MaxParts) * partsYield;
      y.MaxParts += chest.MaxParts * partsYield;
      y.Coins += Mean(chest.MinCoins, chest.MaxCoins) * coinsYield;
      y.MaxCoins += chest.MaxCoins * coinsYield;
      y.Materials = Mean(chest.MinMaterials, chest.MaxMaterials);
      y.MaxMaterials = chest.MaxMaterials;
      if (cores) {
        y.PowerCores += Mean(chest.MinPowerCores, chest.MaxPowerCores) * coreYield;
        y.MaxPowerCores += chest.MaxPowerCores * coreYield;
      }

      // A first victory of a hard or boss stage adds a material chest, opened in the menu before
      // the next stage starts (so none is held).
      y.MaterialChest = config.DropMaterialChest() && locking->CanDropMaterialChest(playerLevel, 0);
      if (y.MaterialChest) {
        // The flag outlives the level loop, so only the campaign's first material chest pays the
        // first-chest quantity.
        y.ChestPick = firstMaterialChest ? FirstChestPick : LaterChestPick;
        y.MaxChestPick = LargestChestPick;
        firstMaterialChest = false;
      }
      stages.push_back(y);
    }
  }
  return stages;
}

// Ranks are bought before levels because an item's rank sets its highest level; parts spent first
// would stop at lower caps. Both amounts are local copies that shrink as they are spent.
int PowerBought(double parts, double materials, bool pooled, const planetbot::InventoryConfig& catalogue) {
  const auto cloud = pb::Content::Exists("Config/CloudConfig") ? pb::Content::ReadJson("Config/CloudConfig")
                                                               : nlohmann::json::object();
  std::vector<Gear> gear;
  for (const auto& item : catalogue.Items) {
    if (!item) continue;
    Gear g{item.get()};
    // Items not among the starting items stay at level 0 and rank 0, that is, locked.
    if (cloud.contains("StartingItems"))
      for (const auto& start : cloud["StartingItems"])
        if (start.value("Type", std::string()) == item->Type) {
          g.Level = start.value("Level", 1);
          g.Rank = start.value("Rank", 1);
        }
    gear.push_back(g);
  }
  if (gear.empty()) return planetbot::InventoryConfig::CalculatePower(catalogue.BaseHp, catalogue.BaseAtk);
  if (pooled) {
    for (;;) {
      Gear* next = nullptr;
      for (auto& g : gear) {
        if (!g.CanRankUp()) continue;
        const int cost = planetbot::InventoryItem::GetRankUpCost(g.Rank);
        if (!next || cost < planetbot::InventoryItem::GetRankUpCost(next->Rank) ||
            (cost == planetbot::InventoryItem::GetRankUpCost(next->Rank) &&
             g.PowerPerLevel() > next->PowerPerLevel()))
          next = &g;
      }
      // next is null once no item can rank up further. It is the cheapest rank-up, so when it
      // costs too much nothing else is affordable and the loop can end.
      if (!next || planetbot::InventoryItem::GetRankUpCost(next->Rank) > materials) break;
      materials -= planetbot::InventoryItem::GetRankUpCost(next->Rank);
      next->RankUp();
    }
  } else {
    for (auto& g : gear) {
      // What one item can't spend is not passed on to the others. With eight items, 24 materials
      // give 3 each, enough to unlock the seven locked ones, while 3 materials give 0.375 each and
      // unlock nothing.
      g.Materials = materials / static_cast<double>(gear.size());
      while (g.CanRankUp() && planetbot::InventoryItem::GetRankUpCost(g.Rank) <= g.Materials) {
        g.Materials -= planetbot::InventoryItem::GetRankUpCost(g.Rank);
        g.RankUp();
      }
    }
  }
  for (;;) {
    Gear* next = nullptr;
    double best = 0;
    for (auto& g : gear) {
      // Locked items and those at their rank's cap drop out, so plentiful parts still end the
      // loop: a rank 1 blaster stops at level 5.
      if (g.Rank <= 0 || g.Level >= planetbot::InventoryItem::GetMaxLevel(g.Rank)) continue;
      const double value =
          g.PowerPerLevel() / static_cast<double>(planetbot::InventoryItem::GetUpgradeCost(g.Level));
      if (!next || value > best) {
        next = &g;
        best = value;
      }
    }
    // Spending ends once the best upgrade costs more than the parts left, even if a less efficient
    // one would still fit. With 199 parts, a blaster whose first upgrade costs 200 stays at level
    // 1.
    if (!next || planetbot::InventoryItem::GetUpgradeCost(next->Level) > parts) break;
    parts -= planetbot::InventoryItem::GetUpgradeCost(next->Level);
    ++next->Level;
  }
  int power = planetbot::InventoryConfig::CalculatePower(catalogue.BaseHp, catalogue.BaseAtk);
  for (const auto& g : gear) power += g.Power();
  return power;
}

std::vector<ProgressionRow> Progression(const std::vector<StageYield>& stages,
                                        const planetbot::InventoryConfig& catalogue) {
  std::vector<ProgressionRow> rows;
  ProgressionRow sum;
  for (const auto& stage : stages) {
    sum.Stage = stage;
    sum.CumulativeCoins += stage.Coins;
    sum.CumulativeParts += stage.Parts;
    sum.CumulativePowerCores += stage.PowerCores;
    sum.CumulativeMaterials += stage.Materials + stage.ChestPick;
    // The power is bought with the totals as the table shows them, to a tenth.
    const double parts = Tenth(sum.CumulativeParts);
    const double materials = Tenth(sum.CumulativeMaterials);
    // Power is bought anew from the whole total at each stage, not added to the previous row's
    // purchase, so the README test can recompute it from one table line.
    sum.PowerPooled = PowerBought(parts, materials, true, catalogue);
    sum.PowerSpread = PowerBought(parts, materials, false, catalogue);
    sum.OptimalPower = catalogue.CalculateOptimalPower(stage.PlayerLevel);
    rows.push_back(sum);
  }
  return rows;
}

std::string ProgressionTable(const std::vector<ProgressionRow>& rows, int maxLevelCoins, int levelCoinsGrowth,
                             int maxLevelParts, int levelPartsGrowth, int maxLevelPowerCores) {
  auto number = Printed;
  std::ostringstream out;
  out << "| stage | kind | enemies | coins | parts | cores | materials (level / chest pick) | most coins / "
         "limit | most parts / "
         "limit "
         "| most cores / limit | total coins | total parts | total cores | total materials | power (pooled / "
         "spread) | optimal power |\n";
  out << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const auto& r : rows) {
    const StageYield& s = r.Stage;
    const int level = s.PlayerLevel;
    // The README test reads these columns by position and expects 20 numbers a line, ignoring the
    // kind column, so a column added or moved here must be matched there.
    out << "| " << level << " | " << s.Kind << (s.RewardedChest ? " (rewarded chest)" : "") << " | "
        << s.Enemies << " | " << number(s.Coins) << " | " << number(s.Parts) << " | " << number(s.PowerCores)
        << " | " << number(s.Materials) << " / " << number(s.ChestPick) << " | " << s.MaxCoins << " / "
        << maxLevelCoins + levelCoinsGrowth * level << " | " << s.MaxParts << " / "
        << maxLevelParts + levelPartsGrowth * level << " | " << s.MaxPowerCores << " / " << maxLevelPowerCores
        << " | " << number(r.CumulativeCoins) << " | " << number(r.CumulativeParts) << " | "
        << number(r.CumulativePowerCores) << " | " << number(r.CumulativeMaterials) << " | " << r.PowerPooled
        << " / " << r.PowerSpread << " | " << r.OptimalPower << " |\n";
  }
  // The largest maxima, the figures the cloud's limits are set from.
  auto largest = [&](auto field) {
    const ProgressionRow* top = &rows.front();
    // The strict comparison keeps the earliest stage on a tie. The front row above exists because
    // the calls are made only when rows isn't empty.
    for (const auto& r : rows)
      if (field(r.Stage) > field(top->Stage)) top = &r;
    return std::to_string(field(top->Stage)) + " (stage " + std::to_string(top->Stage.PlayerLevel) + ")";
  };
  if (!rows.empty())
    out << "\nLargest maxima: coins " << largest([](const StageYield& s) { return s.MaxCoins; })
        << ", tech parts " << largest([](const StageYield& s) { return s.MaxParts; }) << ", power cores "
        << largest([](const StageYield& s) { return s.MaxPowerCores; }) << ", one material pickup "
        << largest([](const StageYield& s) { return s.MaxMaterials; }) << ", enemies "
        << largest([](const StageYield& s) { return s.Enemies; }) << ".\n";
  return out.str();
}

}  // namespace leveltest
