#pragma once

namespace planetbot {

/// The loot rolled for one chest.
struct LootTable {
  int Parts = 0;        ///< scrap pickups
  int Coins = 0;        ///< coin pickups
  int PowerCores = 0;   ///< power-core pickups
  bool Health = false;  ///< one extra medpack bundle
  int Materials = 0;    ///< the quantity carried by the single material pickup; 0: none
};

}  // namespace planetbot
