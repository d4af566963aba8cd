#include "foundation/time/EconomyHelper.h"

#include <algorithm>

namespace planetbot {
namespace {
// Ceiling of a / b for b > 0 and any sign of a.
int64_t CeilDiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }
}  // namespace

int EconomyHelper::GetPartsCostInCoins(int64_t parts) { return static_cast<int>(CeilDiv(7 * parts, 100)); }

int EconomyHelper::GetPowerCoresCostInCoins(int64_t powerCores) {
  return static_cast<int>(CeilDiv(5 * powerCores, 2));
}

int EconomyHelper::CalculateBattlePassTier(int powerCores, int maxTier, int& remainingPowerCores) {
  remainingPowerCores = powerCores % BattlePassTierUnlockCost;
  return std::min(powerCores / BattlePassTierUnlockCost, maxTier);
}

}  // namespace planetbot
