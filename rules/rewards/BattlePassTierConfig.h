#pragma once

#include "platform/core/Reflection.h"
#include "rules/rewards/BattlePassItemColor.h"
#include "rules/rewards/BattlePassRewardConfig.h"

namespace planetbot {

/// One tier of the reward track: a free card and a premium card of up to two rewards.
struct BattlePassTierConfig {
  BattlePassItemColor FreeColor = BattlePassItemColor::Grey;
  BattlePassRewardConfig FreeReward;
  BattlePassItemColor PremiumColor = BattlePassItemColor::Gold;
  BattlePassRewardConfig PremiumReward1;
  BattlePassRewardConfig PremiumReward2;  ///< type `None` for a single premium reward

  static void Describe(pb::Fields<BattlePassTierConfig>& f) {
    f.Field("FreeColor", &BattlePassTierConfig::FreeColor)
        .Field("FreeReward", &BattlePassTierConfig::FreeReward)
        .Field("PremiumColor", &BattlePassTierConfig::PremiumColor)
        .Field("PremiumReward1", &BattlePassTierConfig::PremiumReward1)
        .Field("PremiumReward2", &BattlePassTierConfig::PremiumReward2);
  }
};

}  // namespace planetbot
