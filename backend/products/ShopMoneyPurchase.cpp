/*
 * Adds the coins or skip-ad tokens of a rewarded product to the cached profile through
 * `PlayerStateManager`; a `NONE` reward changes nothing.
 */
#include "backend/products/ShopMoneyPurchase.h"

#include "backend/profile/PlayerStateManager.h"

namespace planetbot {

void ShopMoneyPurchase::LocalUpdate() const {
  switch (Reward) {
    case RewardType::COINS:
      PlayerStateManager::Instance().LocalPurchaseCoins(Amount);
      break;
    case RewardType::SKIP_ADS:
      PlayerStateManager::Instance().LocalPurchaseSkipAds(Amount);
      break;
    case RewardType::NONE:
      break;
  }
}

}  // namespace planetbot
