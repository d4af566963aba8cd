#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/products/ShopPartsPurchase.h"
#include "platform/core/Content.h"
#include "platform/core/Reflection.h"
#include "rules/products/VirtualProduct.h"

namespace planetbot {

/// The shop's configuration ("Config/ShopConfig"): which products of the one product table
/// its tech-parts cards offer, in card order. Costs, tech parts and pictures are the table's,
/// the same the cloud prices the claims with.
struct ShopConfig {
  static constexpr int PartsPurchaseCount = 3;  ///< the shop's tech-parts cards

  std::shared_ptr<const VirtualProductsConfig> Products;  ///< "Config/VirtualProducts"
  std::vector<std::string> PartsPurchaseIds;              ///< content name "PartsPurchases"

  /// The packs of `PartsPurchaseIds` found in the table as coin-priced tech-parts products,
  /// in card order; an id the table lacks, or that names something else, is left out (see
  /// `Check`). Built on first use (main thread).
  const std::vector<std::shared_ptr<const ShopPartsPurchase>>& PartsPurchases() const;
  /// What is wrong with the content: an id without its pack, or fewer packs than cards.
  std::vector<std::string> Check() const;

  /// Coins of a daily-shop re-roll at that re-roll count: 25 x rotation + 50.
  static int GetDailyShopRotationCost(int rotation);

  static void Describe(pb::Fields<ShopConfig>& f) {
    f.Field("Products", &ShopConfig::Products).Field("PartsPurchases", &ShopConfig::PartsPurchaseIds);
  }

 private:
  mutable std::optional<std::vector<std::shared_ptr<const ShopPartsPurchase>>> _partsPurchases;
};

}  // namespace planetbot
