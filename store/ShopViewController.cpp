#include "store/ShopViewController.h"

#include "backend/profile/PlayerStateManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ShopViewController);

void ShopViewController::Awake() {
  auto* document = GetGameObject().GetComponentInParent<pb::UIDocument>(true);
  if (document) _view = document->RootVisualElement().Q("shop-view");
  if (!_view) throw pb::InvalidOperationError("The shop screen's document has no element \"shop-view\".");
}

const LockingConfig& ShopViewController::Locking() const {
  static const LockingConfig defaults;
  return _lockingConfig ? *_lockingConfig : defaults;
}

void ShopViewController::OnTabSelected(int index) {
  if (index == _tabIndex)
    Show();
  else
    Hide();
}

void ShopViewController::Show() {
  _view->SetDisplay(pb::DisplayStyle::Flex);
}

void ShopViewController::Hide() {
  _view->SetDisplay(pb::DisplayStyle::None);
}

bool ShopViewController::DailyShopLocked() const {
  int64_t level = 0;
  return PlayerStateManager::Instance().FindPlayerLevel(level) && level < Locking().DailyShopHiddenUntilLevel;
}

void ShopViewController::GetNotifications(bool& free, bool& general) const {
  free = false;
  general = false;
  auto& state = PlayerStateManager::Instance();
  int64_t chests = 0;
  if (state.FindPlayerChests(chests) && chests > 0) free = true;
  if (DailyShopLocked()) return;
  for (int index = 0; index < 3; ++index) {
    std::shared_ptr<const DailyMaterialItemDTO> deal;
    if (state.FindDailyShopItem(index, deal) && deal && !deal->Claimed && deal->Cost == 0) {
      free = true;
      break;
    }
  }
  std::shared_ptr<const AdCurrencyItemDTO> coins, parts;
  std::shared_ptr<const AdMaterialItemDTO> materials;
  // An ad item the profile does not hold counts as nothing to look at.
  if ((state.FindAdShopCoins(coins) && coins && !coins->Claimed) ||
      (state.FindAdShopParts(parts) && parts && !parts->Claimed) ||
      (state.FindAdShopMaterials(materials) && materials && !materials->Claimed))
    general = true;
}

}  // namespace planetbot
