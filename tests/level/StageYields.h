#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/catalogue/InventoryConfig.h"

namespace leveltest {

/// What one stage pays, read from the shipped content: its enemies (placed, in arena waves and
/// in boss waves), its chest, the victory's material chest, and the loot configuration that
/// rolls them. Expected values are means of the game's draws; maxima are the most any run can
/// collect, drop-rate gear effects included.
struct StageYield {
  int PlayerLevel = 0;
  int Level = 0;  ///< campaign level index, from 0
  int StageIndex = 0;
  std::string Kind;  ///< "tutorial", "stage", "hard", "boss"
  int Enemies = 0;   ///< every enemy a run can meet, the boss included
  int Bosses = 0;
  bool RewardedChest = false;  ///< the level's chest needs an ad or a skip-ad token
  bool MaterialChest = false;  ///< a victory adds a material chest

  // In-level loot, as the level end reports it.
  double Coins = 0, Parts = 0, PowerCores = 0, Materials = 0;
  int MaxCoins = 0, MaxParts = 0, MaxPowerCores = 0, MaxMaterials = 0;
  /// Materials of the victory's material chest (one pick); 0 without one.
  double ChestPick = 0;
  int MaxChestPick = 0;
};

/// Every stage of the campaign in play order. `isBoss` tells whether an enemy template is a
/// boss (its host says so once built).
std::vector<StageYield> ComputeStageYields(const std::function<bool(const std::string&)>& isBoss,
                                           const std::string& story = "Config/StoryConfig");

/// Gear power a player holding the starting items buys with `parts` and `materials`: materials
/// first, on the cheapest rank-ups (ties to the item with most power per level), then parts, each
/// on the upgrade with most power per part. `pooled`: materials go to whichever item needs them;
/// otherwise each item gets an eighth of them (materials drop of random types).
int PowerBought(double parts, double materials, bool pooled, const planetbot::InventoryConfig& catalogue);

/// One row of the progression table: a stage's expected yield and what all stages up to it add up to.
struct ProgressionRow {
  StageYield Stage;
  double CumulativeCoins = 0, CumulativeParts = 0, CumulativePowerCores = 0, CumulativeMaterials = 0;
  int PowerPooled = 0, PowerSpread = 0;
  int OptimalPower = 0;
};

std::vector<ProgressionRow> Progression(const std::vector<StageYield>& stages,
                                        const planetbot::InventoryConfig& catalogue);

/// The table in Markdown, one line per stage, with the cloud's limits for coins, parts and cores.
std::string ProgressionTable(const std::vector<ProgressionRow>& rows, int maxLevelCoins, int levelCoinsGrowth,
                             int maxLevelParts, int levelPartsGrowth, int maxLevelPowerCores);

}  // namespace leveltest
