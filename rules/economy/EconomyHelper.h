#pragma once

#include <cstdint>

namespace planetbot {

/// Conversions between tech parts, power cores and coins, and the reward-track tier
/// arithmetic. Plain rules with no engine state, shared by the client and the cloud module.
class EconomyHelper {
 public:
  static constexpr float PricePerPart = 0.07f;  ///< coins per tech part

  /// Power cores per reward-track tier.
  static constexpr int BattlePassTierUnlockCost() { return 30; }
  /// Coins per power core.
  static constexpr float PowerCoreCostInCoins() { return 2.5f; }

  /// ceil(0.07 x parts), computed exactly in integers.
  static int32_t GetPartsCostInCoins(int64_t parts);
  /// ceil(2.5 x powerCores), computed exactly in integers.
  static int32_t GetPowerCoresCostInCoins(int64_t powerCores);
  /// The tier reached, min(powerCores / 30, maxTier); the remainder is powerCores % 30
  /// even when the tier is capped.
  static int CalculateBattlePassTier(int powerCores, int maxTier, int& remainingPowerCores);
};

}  // namespace planetbot
