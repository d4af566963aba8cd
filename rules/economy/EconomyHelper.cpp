#include "rules/economy/EconomyHelper.h"

#include <algorithm>
#include <limits>

namespace planetbot {

namespace {
// ceil(count x numerator / denominator), exact, in a width that cannot overflow, and held
// to the 32-bit range of the result.
int32_t CeilCost(int64_t count, int64_t numerator, int64_t denominator) {
  const __int128 product = static_cast<__int128>(count) * numerator;
  __int128 q = product / denominator;
  if (product % denominator != 0 && product > 0) ++q;
  q = std::clamp<__int128>(q, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(q);
}
}  // namespace

int32_t EconomyHelper::GetPartsCostInCoins(int64_t parts) {
  return CeilCost(parts, 7, 100);
}

int32_t EconomyHelper::GetPowerCoresCostInCoins(int64_t powerCores) {
  return CeilCost(powerCores, 5, 2);
}

int EconomyHelper::CalculateBattlePassTier(int powerCores, int maxTier, int& remainingPowerCores) {
  remainingPowerCores = powerCores % BattlePassTierUnlockCost();
  return std::min(powerCores / BattlePassTierUnlockCost(), maxTier);
}

}  // namespace planetbot
