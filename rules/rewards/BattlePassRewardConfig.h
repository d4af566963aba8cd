#pragma once

#include <memory>

#include "platform/core/Content.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/InventoryItem.h"
#include "rules/rewards/BattlePassRewardType.h"

namespace planetbot {

/// One reward of a reward-track tier.
struct BattlePassRewardConfig {
  BattlePassRewardType RewardType = BattlePassRewardType::None;  ///< what is granted
  int Amount = 0;  ///< coins, tech parts or materials granted, >= 0
  /// Gear item whose materials are granted; read only for `Materials`.
  std::shared_ptr<const InventoryItem> Material;

  static void Describe(pb::Fields<BattlePassRewardConfig>& f) {
    f.Field("RewardType", &BattlePassRewardConfig::RewardType)
        .Field("Amount", &BattlePassRewardConfig::Amount)
        .Field("Material", &BattlePassRewardConfig::Material);
  }
};

}  // namespace planetbot
