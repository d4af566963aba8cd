/*
 * Builds the tech-parts product's title and applies its purchase to the cached profile, at a price
 * of 0 when rewarded.
 */
#include "backend/products/ShopPartsPurchase.h"

#include "backend/profile/PlayerStateManager.h"
#include "platform/core/Format.h"

namespace planetbot {

std::string ShopPartsPurchase::GetTitle() const {
  return pb::Format::Pattern("{0:N0} TECH PARTS", Parts);
}

void ShopPartsPurchase::LocalUpdate(bool rewardedPurchase) const {
  PlayerStateManager::Instance().LocalPurchaseParts(rewardedPurchase ? 0 : Cost, Parts);
}

}  // namespace planetbot
