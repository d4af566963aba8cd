#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/products/ShopPartsPurchase.h"
#include "menu/Alerts.h"
#include "menu/PopupSheet.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/InventoryConfig.h"
#include "rules/profile/DailyMaterialItemDTO.h"
#include "store/VirtualPurchasePopupElements.h"

namespace planetbot {

class OverlayController;
class ParticlesController;
class VirtualPurchasePopupAnimator;

/// The sheet that confirms a coin-priced purchase from the shop: a tech-parts pack (which can
/// be bought again at once) or a priced daily deal (which ends claimed). It checks the coins
/// when confirmed, sends the claim through the command receiver and shows the result once
/// its button has filled.
///
/// A deal is kept by its index in the daily shop and read again before it is claimed: when
/// the deal there is no longer the one shown (a re-roll or the cloud's answer replaced it),
/// nothing is sent and the popup shows the deal that is there now.
class VirtualPurchasePopupController : public pb::Component, public IVirtualPurchasePopupEvents {
 public:
  static constexpr const char* yellowClass = "popup-button--yellow";
  static constexpr const char* grayClass = "popup-button--gray-2";
  static constexpr const char* patternPartsClass = "popup-purchase-icon__pattern--parts";
  static constexpr const char* patternMaterialsClass = "popup-purchase-icon__pattern--materials";
  /// The icon's class of a rank: null for ranks 0 and 1 and any rank outside 2..7.
  static const char* IconRarityClass(int rank);

  pb::EventList<> OnClaimFromDailyShop;
  pb::EventList<std::string, int> OnMaterialPurchased;

  /// The shop's `OnPurchaseSelected` listener: opens the popup for a pack.
  void OnPurchaseSelected(const ShopPartsPurchase& purchase);
  /// The shop's `OnDailyShopItemSelected` listener: opens the popup for deal `index`.
  void OnDailyShopItemSelected(const DailyMaterialItemDTO& item, int index);
  void Show();
  void Hide();
  void OnOverlayClicked();
  void OnAlertCoinsOpenShop() { Hide(); }
  void EnableInteractions(bool enable);

  void OnCloseClick() override;
  void OnPurchaseClick() override;
  void OnClaimedClick() override;
  void OnContainerTransitionEnd() override;

  bool Hidden() const { return _sheet.Hidden(); }
  bool InteractionsEnabled() const { return _interactionsEnabled; }
  bool Claimed() const { return _claimed; }
  /// The deal shown, if any.
  const std::optional<DailyMaterialItemDTO>& DailyShopItem() const { return _dailyShopItem; }

  static void Describe(pb::Fields<VirtualPurchasePopupController>& f) {
    f.Field("_inventoryConfig", &VirtualPurchasePopupController::_inventoryConfig)
        .Field("_alertCoinsController", &VirtualPurchasePopupController::_alertCoinsController)
        .Field("OnClaimFromDailyShop", &VirtualPurchasePopupController::OnClaimFromDailyShop)
        .Field("OnMaterialPurchased", &VirtualPurchasePopupController::OnMaterialPurchased);
    f.Method("OnPurchaseSelected", &VirtualPurchasePopupController::OnPurchaseSelected)
        .Method("OnDailyShopItemSelected", &VirtualPurchasePopupController::OnDailyShopItemSelected)
        .Method("Show", &VirtualPurchasePopupController::Show)
        .Method("Hide", &VirtualPurchasePopupController::Hide)
        .Method("OnOverlayClicked", &VirtualPurchasePopupController::OnOverlayClicked)
        .Method("OnAlertCoinsOpenShop", &VirtualPurchasePopupController::OnAlertCoinsOpenShop);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void BindView();
  void BindPack(const ShopPartsPurchase& purchase);
  void BindDeal(const DailyMaterialItemDTO& shopItem);
  void BindButtons(int64_t cost);
  void BindIconBackground();
  /// The deal now at the kept index; false when the daily shop has none there.
  bool CurrentDeal(DailyMaterialItemDTO& deal) const;
  void ProcessPurchase();

  std::shared_ptr<const InventoryConfig> _inventoryConfig;
  pb::Handle<AlertCoinsController> _alertCoinsController;
  pb::Handle<OverlayController> _overlayController;
  pb::Handle<ParticlesController> _particlesController;
  pb::Handle<VirtualPurchasePopupElements> _elements;
  pb::Handle<VirtualPurchasePopupAnimator> _animator;
  pb::Subscription _dataUpdated;

  std::optional<ShopPartsPurchase> _purchase;
  std::optional<DailyMaterialItemDTO> _dailyShopItem;
  int _dailyShopIndex = -1;
  bool _finished = false;
  bool _confirmed = false;
  bool _claimed = false;
  PopupSheet _sheet;
  bool _interactionsEnabled = true;
};

}  // namespace planetbot
