#pragma once

#include <memory>
#include <string>

#include "menu/AlertLockedController.h"
#include "menu/IMainMenuEvents.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/InventoryConfig.h"
#include "rules/unlocks/LockingConfig.h"

namespace planetbot {

class GlobalColors;
class MainMenuAnimator;
class IShopNotifications;
class InventoryViewController;
class MainMenuElements;
class ResourceBarAnimator;

/// The menu's frame: which tabs are locked, which one is selected, the badges on the shop
/// and inventory tabs, the resource bar's figures, and full-screen mode for the views that
/// cover the whole menu. Tab screens listen to `OnTabSelected` and show themselves for
/// their own index; -1 (full-screen mode) hides them all.
class MainMenuController : public pb::Component, public IMainMenuEvents {
 public:
  static constexpr const char* itemNormalClass = "tab-bar__item--normal";
  static constexpr const char* itemHighlightedClass = "tab-bar__item--highlighted";
  static constexpr const char* itemLockedClass = "tab-bar__item--locked";

  pb::EventList<int> OnTabSelected;  ///< the newly selected tab, -1 in full-screen mode

  void OnTabClick(int index) override { OnTabClick(index, true); }
  void OnTabClick(int index, bool playAudioFeedback);
  void OpenShop() { OnTabClick(0, true); }
  void OpenPlay() { OnTabClick(1, true); }
  void OpenInventory() { OnTabClick(2, true); }
  void ShowFullScreen(bool showResourceBar);
  void HideFullScreen();

  /// A material was granted: its card flies to the inventory tab, or to the stand-in target
  /// while the tab bar is hidden (`useFakeTarget`). Unknown types show nothing.
  void OnMaterialPurchased(const std::string& type, int quantity) {
    OnMaterialPurchased(type, quantity, false);
  }
  void OnMaterialPurchased(const std::string& type, int quantity, bool useFakeTarget);
  /// The rank-up reveal closed: the power notification counts from the old to the new power.
  void OnRankUpViewClosed(int oldPower, int newPower, bool unlocked);
  /// The unlock reveal closed: the tab's icon flies from `iconPosition` to the tab.
  void OnUnlockTabClosed(bool shopUnlock, pb::Vector2 iconPosition);

  bool IsTabLocked(int index) const;
  /// Raises `ArgumentError` for any index but 0 and 2.
  std::string GetLockedText(int index) const;

  int TabIndex() const { return _tabIndex; }
  bool FullScreen() const { return _fullScreen; }
  void SetShowFps(bool show) { _showFps = show; }

  static void Describe(pb::Fields<MainMenuController>& f) {
    f.Field("_lockingConfig", &MainMenuController::_lockingConfig)
        .Field("_inventoryConfig", &MainMenuController::_inventoryConfig)
        .Field("_chestCanvas", &MainMenuController::_chestCanvas)
        .Field("_alertLockedController", &MainMenuController::_alertLockedController)
        .Field("_showFps", &MainMenuController::_showFps)
        .Field("OnTabSelected", &MainMenuController::OnTabSelected);
    f.Method("OpenShop", &MainMenuController::OpenShop)
        .Method("OpenPlay", &MainMenuController::OpenPlay)
        .Method("OpenInventory", &MainMenuController::OpenInventory)
        .Method("ShowFullScreen", &MainMenuController::ShowFullScreen)
        .Method("HideFullScreen", &MainMenuController::HideFullScreen)
        .Method("OnRankUpViewClosed", &MainMenuController::OnRankUpViewClosed)
        .Method("OnUnlockTabClosed", &MainMenuController::OnUnlockTabClosed)
        .Method("OnMaterialPurchased", static_cast<void (MainMenuController::*)(const std::string&, int)>(
                                           &MainMenuController::OnMaterialPurchased))
        // An event list that passes the fake-target flag (type, quantity, use the fake target).
        .Method("OnMaterialPurchasedWithFakeTarget",
                static_cast<void (MainMenuController::*)(const std::string&, int, bool)>(
                    &MainMenuController::OnMaterialPurchased));
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void UpdateTab();
  void BindBadges();
  void BindResourceBar(bool animated);
  const LockingConfig& Locking() const;

  std::shared_ptr<const LockingConfig> _lockingConfig;      ///< a default one when the scene gives none
  std::shared_ptr<const InventoryConfig> _inventoryConfig;  ///< the catalogue granted materials are found in
  pb::Handle<pb::GameObject> _chestCanvas;                  ///< the chest opening, off while the menu opens
  pb::Handle<AlertLockedController> _alertLockedController;
  bool _showFps = false;

  pb::Handle<MainMenuElements> _elements;
  pb::Handle<ResourceBarAnimator> _resourceBarAnimator;
  pb::Handle<MainMenuAnimator> _mainMenuAnimator;
  pb::Handle<GlobalColors> _colors;
  pb::Handle<pb::Component> _shopViewController;  ///< the child that answers `IShopNotifications`
  pb::Handle<InventoryViewController> _inventoryViewController;
  pb::Subscription _dataUpdated;
  float _deltaTime = 0;
  int _tabIndex = 1;
  int _prevTabIndex = 1;
  bool _fullScreen = false;
};

}  // namespace planetbot
