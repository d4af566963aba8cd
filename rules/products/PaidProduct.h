#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "rules/products/PackReward.h"
#include "rules/products/PaidGrant.h"

namespace planetbot {

/// A product sold for real money through the in-app store. The game grants it at once on the
/// store's receipt and the cloud module grants it again, with the same rule, once it has
/// checked the receipt.
struct PaidProduct {
  std::string ProductId;               ///< the store's product id, as the receipt names it
  PaidGrant Grant = PaidGrant::Coins;  ///< what buying it grants
  int64_t Amount = 0;                  ///< coins or skip-ad tokens, for those kinds; >= 0
  std::vector<PackReward> Rewards;     ///< a pack's contents, for the pack kinds
  std::string PriceText;               ///< the price the sandbox store shows; a real store shows its own

  static void Describe(pb::Fields<PaidProduct>& f) {
    f.Field("ProductId", &PaidProduct::ProductId)
        .Field("Grant", &PaidProduct::Grant)
        .Field("Amount", &PaidProduct::Amount)
        .Field("Rewards", &PaidProduct::Rewards)
        .Field("PriceText", &PaidProduct::PriceText);
  }
};

/// The one table of products sold for real money ("Config/PaidProducts"), read by the game's
/// purchase flow and by the cloud module.
struct PaidProductsConfig {
  std::vector<PaidProduct> Products;  ///< ids are distinct

  /// The product of that id, or null.
  const PaidProduct* Find(const std::string& productId) const {
    for (const auto& product : Products)
      if (product.ProductId == productId) return &product;
    return nullptr;
  }

  static void Describe(pb::Fields<PaidProductsConfig>& f) {
    f.Field("Products", &PaidProductsConfig::Products);
  }
};

}  // namespace planetbot
