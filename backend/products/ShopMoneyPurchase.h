#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Reflection.h"
#include "rules/rewards/RewardType.h"

namespace planetbot {

/// A product that grants coins or skip-ad tokens; taken only as a rewarded product.
class ShopMoneyPurchase {
 public:
  std::string VirtualProductId;          ///< the product's identifier in the claim command
  RewardType Reward = RewardType::NONE;  ///< what is granted
  int32_t Amount = 0;                    ///< coins or skip-ad tokens granted, >= 0

  int GetQuantity() const { return 1; }
  /// Grants `Amount` of `Reward` in the cached profile.
  void LocalUpdate() const;

  static void Describe(pb::Fields<ShopMoneyPurchase>& f) {
    f.Field("VirtualProductId", &ShopMoneyPurchase::VirtualProductId)
        .Field("Reward", &ShopMoneyPurchase::Reward)
        .Field("Amount", &ShopMoneyPurchase::Amount);
  }
};

}  // namespace planetbot
