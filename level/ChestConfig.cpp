/*
 * Rolls a chest's loot by drawing each amount separately from the config's ranges.
 */
#include "level/ChestConfig.h"

#include "platform/core/Random.h"

namespace planetbot {

namespace {
int Draw(int min, int max) {
  // `Range` excludes its upper bound, so 3 to 4 needs `Range(3, 5)`.
  return pb::Random::Range(min, max + 1);
}
}  // namespace

LootTable ChestConfig::PickRandomLoot(bool battlePassUnlocked) const {
  LootTable loot;
  loot.Parts = Draw(MinParts, MaxParts);
  loot.Coins = Draw(MinCoins, MaxCoins);
  loot.Materials = Draw(MinMaterials, MaxMaterials);
  loot.PowerCores = battlePassUnlocked ? Draw(MinPowerCores, MaxPowerCores) : 0;
  loot.Health = false;
  return loot;
}

}  // namespace planetbot
