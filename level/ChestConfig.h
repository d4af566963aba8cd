#pragma once

#include "level/LootTable.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A kind of chest (basic or rewarded) and the ranges of its loot, each inclusive.
struct ChestConfig {
  bool RequiresRewardedAd = false;  ///< a rewarded chest: opened by a skip-ad token or an ad
  int MinParts = 3;                 ///< scrap pickups, >= 0
  int MaxParts = 4;                 ///< >= MinParts
  int MinCoins = 0;                 ///< coin pickups, >= 0
  int MaxCoins = 1;                 ///< >= MinCoins
  int MinMaterials = 1;             ///< quantity of the one material pickup, >= 0
  int MaxMaterials = 3;             ///< >= MinMaterials
  int MinPowerCores = 0;            ///< power-core pickups, >= 0
  int MaxPowerCores = 1;            ///< >= MinPowerCores

  /// Draws parts, coins, materials and then, only when `battlePassUnlocked`, power cores
  /// (else 0); never a medpack.
  LootTable PickRandomLoot(bool battlePassUnlocked) const;

  static void Describe(pb::Fields<ChestConfig>& f) {
    f.Field("RequiresRewardedAd", &ChestConfig::RequiresRewardedAd)
        .Field("MinParts", &ChestConfig::MinParts)
        .Field("MaxParts", &ChestConfig::MaxParts)
        .Field("MinCoins", &ChestConfig::MinCoins)
        .Field("MaxCoins", &ChestConfig::MaxCoins)
        .Field("MinMaterials", &ChestConfig::MinMaterials)
        .Field("MaxMaterials", &ChestConfig::MaxMaterials)
        .Field("MinPowerCores", &ChestConfig::MinPowerCores)
        .Field("MaxPowerCores", &ChestConfig::MaxPowerCores);
  }
};

}  // namespace planetbot
