#pragma once

#include <cstdint>

namespace planetbot {

/// Conversions between tech parts, power cores and coins, and the reward-track tier arithmetic.
class EconomyHelper {
 public:
  static constexpr float PricePerPart = 0.07f;           ///< coins per tech part
  static constexpr int BattlePassTierUnlockCost = 30;    ///< power cores per reward-track tier
  static constexpr float PowerCoreCostInCoins = 2.5f;    ///< coins per power core

  /// ceil(0.07 x parts) coins, computed exactly (7 x parts / 100 rounded up).
  static int GetPartsCostInCoins(int64_t parts);
  /// ceil(2.5 x cores) coins, computed exactly (5 x cores / 2 rounded up).
  static int GetPowerCoresCostInCoins(int64_t powerCores);
  /// The tier reached: powerCores / 30 capped at `maxTier`; the remainder is powerCores % 30
  /// in every case (cores beyond a capped tier are not added to it).
  static int CalculateBattlePassTier(int powerCores, int maxTier, int& remainingPowerCores);
};

}  // namespace planetbot
