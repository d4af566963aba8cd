#pragma once

#include <string>
#include <vector>

#include "platform/core/Reflection.h"

namespace planetbot {

/// A product a `CLAIM` command may name: bought with coins or taken for a rewarded ad, with
/// what claiming it costs and grants and the picture its card shows.
struct VirtualProduct {
  std::string VirtualProductId;  ///< identifier in the claim command
  int Quantity = 1;              ///< the only quantity a claim may carry, >= 1
  bool CoinPriced = false;       ///< may be bought with coins
  bool AdRewarded = false;       ///< may be taken for a rewarded ad
  int Cost = 0;                  ///< coins when bought with coins, >= 0
  int Parts = 0;                 ///< tech parts granted, >= 0
  int Coins = 0;                 ///< coins granted, >= 0
  int SkipAds = 0;               ///< skip-ad tokens granted, >= 0
  int AdClaimsPerDay = 10;       ///< ad-rewarded claims of this product per UTC day, >= 0
  std::string Thumbnail{};       ///< sprite name of the product's picture

  static void Describe(pb::Fields<VirtualProduct>& f) {
    f.Field("VirtualProductId", &VirtualProduct::VirtualProductId)
        .Field("Quantity", &VirtualProduct::Quantity)
        .Field("CoinPriced", &VirtualProduct::CoinPriced)
        .Field("AdRewarded", &VirtualProduct::AdRewarded)
        .Field("Cost", &VirtualProduct::Cost)
        .Field("Parts", &VirtualProduct::Parts)
        .Field("Coins", &VirtualProduct::Coins)
        .Field("SkipAds", &VirtualProduct::SkipAds)
        .Field("AdClaimsPerDay", &VirtualProduct::AdClaimsPerDay)
        .Field("Thumbnail", &VirtualProduct::Thumbnail);
  }
};

/// The one table of products claimed with coins or for an ad ("Config/VirtualProducts"): the
/// cloud module prices `CLAIM` commands with it and the shop's cards show it, so a price or a
/// grant cannot differ between the two.
struct VirtualProductsConfig {
  std::vector<VirtualProduct> Products;  ///< ids are distinct

  /// The product of that id, or null.
  const VirtualProduct* Find(const std::string& virtualProductId) const {
    for (const auto& product : Products)
      if (product.VirtualProductId == virtualProductId) return &product;
    return nullptr;
  }

  static void Describe(pb::Fields<VirtualProductsConfig>& f) {
    f.Field("Products", &VirtualProductsConfig::Products);
  }
};

}  // namespace planetbot
