/*
 * Converts parts and power cores to whole coins, rounding up, and splits power cores into battle
 * pass tiers and a remainder.
 */
#include "foundation/economy/EconomyHelper.h"

#include <algorithm>

namespace planetbot {

namespace {
// ceil(numerator / denominator) for a positive denominator, for either sign of numerator.
int64_t CeilDiv(int64_t numerator, int64_t denominator) {
  // Integer division truncates towards zero, which is already the ceiling below zero: -7 / 5 stays
  // -1, while 7 / 5 gives 1 and needs one more.
  int64_t q = numerator / denominator;
  if (numerator % denominator != 0 && numerator > 0) ++q;
  return q;
}
}  // namespace

// Costs 7 coins per 100 parts: 101 parts make 707 / 100, so 8 coins.
int32_t EconomyHelper::GetPartsCostInCoins(int64_t parts) {
  return static_cast<int32_t>(CeilDiv(parts * 7, 100));
}

// Costs 5 coins per 2 cores: 3 cores make 15 / 2, so 8 coins.
int32_t EconomyHelper::GetPowerCoresCostInCoins(int64_t powerCores) {
  return static_cast<int32_t>(CeilDiv(powerCores * 5, 2));
}

int EconomyHelper::CalculateBattlePassTier(int powerCores, int maxTier, int& remainingPowerCores) {
  remainingPowerCores = powerCores % BattlePassTierUnlockCost();
  return std::min(powerCores / BattlePassTierUnlockCost(), maxTier);
}

}  // namespace planetbot
