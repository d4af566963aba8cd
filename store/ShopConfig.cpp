/*
 * Picks the shop's tech-parts packs out of the product table and checks that the content fills the
 * cards. One private lookup decides what counts as a pack, so the offered list and the content
 * check agree about an id. The list is built once and kept: later changes to the ids or the table
 * do not reach it, and running the check already builds it.
 */
#include "store/ShopConfig.h"

#include "rules/commands/CommandRules.h"

namespace planetbot {

namespace {

const VirtualProduct* PartsProduct(const VirtualProductsConfig* table, const std::string& id) {
  const VirtualProduct* product = table ? table->Find(id) : nullptr;
  return product && product->CoinPriced && product->Parts > 0 ? product : nullptr;
}

}  // namespace

const std::vector<std::shared_ptr<const ShopPartsPurchase>>& ShopConfig::PartsPurchases() const {
  if (_partsPurchases) return *_partsPurchases;
  // Filled in before the loop, so an empty result is remembered too and the table is not searched
  // again.
  _partsPurchases.emplace();
  for (const std::string& id : PartsPurchaseIds) {
    const VirtualProduct* product = PartsProduct(Products.get(), id);
    if (!product) continue;
    auto pack = std::make_shared<ShopPartsPurchase>();
    pack->VirtualProductId = product->VirtualProductId;
    pack->Cost = product->Cost;
    pack->Thumbnail = product->Thumbnail;
    pack->Parts = product->Parts;
    _partsPurchases->push_back(std::move(pack));
  }
  return *_partsPurchases;
}

std::vector<std::string> ShopConfig::Check() const {
  std::vector<std::string> problems;
  if (!Products) problems.push_back("The shop config names no product table.");
  for (const std::string& id : PartsPurchaseIds)
    if (!PartsProduct(Products.get(), id))
      problems.push_back("The shop's pack \"" + id + "\" is no coin-priced tech-parts product of the table.");
  // An id listed twice counts as two packs here, since the list is not made unique.
  const size_t packs = PartsPurchases().size();
  if (packs < PartsPurchaseCount)
    problems.push_back("The shop offers " + std::to_string(packs) + " tech-parts packs for its " +
                       std::to_string(PartsPurchaseCount) + " cards.");
  return problems;
}

int ShopConfig::GetDailyShopRotationCost(int rotation) {
  return static_cast<int>(rules::DailyShopRotationCost(rotation));
}

}  // namespace planetbot
