#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Reflection.h"

namespace planetbot {

/// A coin-priced product that can also be taken for a rewarded ad.
class ShopVirtualPurchase {
 public:
  virtual ~ShopVirtualPurchase() = default;

  std::string VirtualProductId;  ///< the product's identifier in the claim command
  int32_t Cost = 0;              ///< coins when not claimed through a rewarded ad, >= 0
  std::string Thumbnail;         ///< sprite name of the product's picture

  virtual std::string GetTitle() const = 0;
  virtual std::string GetHeader() const = 0;
  virtual std::string GetDescription() const = 0;
  virtual int GetQuantity() const = 0;
  /// Applies the claim to the cached profile.
  virtual void LocalUpdate(bool rewardedPurchase) const = 0;

 protected:
  template <class T>
  static void DescribeBase(pb::Fields<T>& f) {
    // The members belong to this base, so they are named as members of T for the table of T.
    f.Field("VirtualProductId", static_cast<std::string T::*>(&T::VirtualProductId))
        .Field("Cost", static_cast<int32_t T::*>(&T::Cost))
        .Field("Thumbnail", static_cast<std::string T::*>(&T::Thumbnail));
  }
};

}  // namespace planetbot
