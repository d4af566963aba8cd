#pragma once

#include "backend/products/ShopVirtualPurchase.h"

namespace planetbot {

/// A tech-parts product.
class ShopPartsPurchase final : public ShopVirtualPurchase {
 public:
  int32_t Parts = 0;  ///< tech parts granted, >= 0

  /// "{0:N0} TECH PARTS"
  std::string GetTitle() const override;
  std::string GetHeader() const override { return "BUY TECH PARTS"; }
  std::string GetDescription() const override { return "Use tech parts to upgrade items in your inventory."; }
  int GetQuantity() const override { return 1; }
  /// Grants `Parts`, for nothing when rewarded, else for `Cost` coins.
  void LocalUpdate(bool rewardedPurchase) const override;

  static void Describe(pb::Fields<ShopPartsPurchase>& f) {
    DescribeBase(f);
    f.Field("Parts", &ShopPartsPurchase::Parts);
  }
};

}  // namespace planetbot
