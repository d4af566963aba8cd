/*
 * Rolls fresh kill targets for power cores and medpacks from the tuned ranges.
 */
#include "level/LootConfig.h"

#include "platform/core/Random.h"

namespace planetbot {

int LootConfig::GetCommonEnemiesToDropPowerCore() const {
  // The integer Range leaves out its upper bound, so + 1 keeps the maximum reachable: 4 and 6 give
  // 4, 5 or 6.
  return pb::Random::Range(MinCommonEnemiesToDropPowerCore, MaxCommonEnemiesToDropPowerCore + 1);
}

int LootConfig::GetEnemiesToDropMedpack(bool belowOptimalPower) const {
  return belowOptimalPower ? pb::Random::Range(MinEnemiesToDropMedpackWhenBelowOptimalPower,
                                               MaxEnemiesToDropMedpackWhenBelowOptimalPower + 1)
                           : pb::Random::Range(MinEnemiesToDropMedpack, MaxEnemiesToDropMedpack + 1);
}

}  // namespace planetbot
