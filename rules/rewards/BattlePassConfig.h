#pragma once

#include <vector>

#include "platform/core/Reflection.h"
#include "rules/rewards/BattlePassTierConfig.h"

namespace planetbot {

/// The reward track ("Config/BattlePassConfig"); tier index = position in `Tiers`.
struct BattlePassConfig {
  std::vector<BattlePassTierConfig> Tiers;
  int FreeBonusCoins = 0;     ///< coins of the end bonus without premium, >= 0
  int PremiumBonusCoins = 0;  ///< coins of the end bonus with premium, >= 0

  int MaxTier() const { return static_cast<int>(Tiers.size()) - 1; }

  static void Describe(pb::Fields<BattlePassConfig>& f) {
    f.Field("Tiers", &BattlePassConfig::Tiers)
        .Field("FreeBonusCoins", &BattlePassConfig::FreeBonusCoins)
        .Field("PremiumBonusCoins", &BattlePassConfig::PremiumBonusCoins);
  }
};

}  // namespace planetbot
