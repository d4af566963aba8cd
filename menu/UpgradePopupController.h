#pragma once

#include <memory>

#include "menu/Alerts.h"
#include "menu/InventoryViewController.h"
#include "menu/PopupSheet.h"
#include "menu/UpgradePopupElements.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/InventoryItem.h"

namespace planetbot {

class GlobalColors;
class OverlayController;
class UpgradePopupAnimator;

/// The sheet that upgrades one gear item a level at a time (or, after a first upgrade, as far
/// as the tech parts go), through the command receiver. Short tech parts go to the parts
/// alert, which may pay the rest with coins.
class UpgradePopupController : public pb::Component, public IUpgradePopupEvents {
 public:
  static constexpr const char* greenClass = "popup-button--green";
  static constexpr const char* grayClass = "popup-button--gray";
  static constexpr const char* disabledClass = "popup-button--disabled";

  /// The inventory screen's `OnUpgradeSelected` listener.
  void OnItemSelected(std::shared_ptr<const InventoryItem> localItem);
  void Show();
  void Hide();
  bool Hidden() const { return _sheet.Hidden(); }
  bool InteractionsEnabled() const { return _interactionsEnabled; }

  void OnCloseClick() override;
  void OnUpgradeClick() override;
  void OnMaxUpgradeClick() override;
  void OnContainerTransitionEnd() override;
  void OnOverlayClicked();
  /// The parts alert's upgrade button: pay the missing parts with coins.
  void OnAlertPartsUpgrade();
  void OnAlertPartsOpenShop() { Hide(); }

  void EnableInteractions(bool enable);
  void ForceGreenUpgradeButton();

  static void Describe(pb::Fields<UpgradePopupController>& f) {
    f.Field("_alertPartsController", &UpgradePopupController::_alertPartsController)
        .Field("_inventoryViewController", &UpgradePopupController::_inventoryViewController);
    f.Method("OnItemSelected", &UpgradePopupController::OnItemSelected)
        .Method("Show", &UpgradePopupController::Show)
        .Method("Hide", &UpgradePopupController::Hide)
        .Method("OnOverlayClicked", &UpgradePopupController::OnOverlayClicked)
        .Method("OnAlertPartsUpgrade", &UpgradePopupController::OnAlertPartsUpgrade)
        .Method("OnAlertPartsOpenShop", &UpgradePopupController::OnAlertPartsOpenShop);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void BindView();
  void ProcessUpgrade(bool payWithCoins, bool maxUpgrade);
  int MeasurePower() const;

  pb::Handle<AlertPartsController> _alertPartsController;
  pb::Handle<InventoryViewController> _inventoryViewController;
  pb::Handle<OverlayController> _overlayController;
  GlobalColors* _globalColors = nullptr;
  pb::Handle<UpgradePopupElements> _elements;
  pb::Handle<UpgradePopupAnimator> _animator;
  pb::Subscription _dataUpdated;

  std::shared_ptr<const InventoryItem> _localItem;
  bool _finished = false;
  bool _confirmed = false;
  PopupSheet _sheet;
  bool _upgradedOnce = false;
  bool _interactionsEnabled = true;
  int _oldPower = 0;
  int _newPower = 0;
};

}  // namespace planetbot
