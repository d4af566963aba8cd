#pragma once

#include <array>
#include <memory>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Label.h"

namespace planetbot {

/// The named elements of the menu document's frame: the tab bar, its badges and the resource
/// bar. While enabled it keeps the bars clear of the screen's safe area and delivers tab
/// clicks to every `IMainMenuEvents` of its object.
class MainMenuElements : public ViewElements {
 public:
  MainMenuElements() : ViewElements("main menu") {}

  std::vector<std::shared_ptr<pb::VisualElement>> Tabs;      ///< class "tab-bar__item", in document order
  std::shared_ptr<pb::VisualElement> TabBar;                 ///< "tab-bar"
  std::shared_ptr<pb::VisualElement> TabBarBadges;           ///< "tab-bar-badges"
  std::shared_ptr<pb::VisualElement> ShopIcon;               ///< "shop-tab-icon"
  std::shared_ptr<pb::VisualElement> InventoryIcon;          ///< "inventory-tab-icon"
  std::shared_ptr<pb::VisualElement> ResourceBar;            ///< "resource-bar"
  std::shared_ptr<pb::VisualElement> InventoryUpgradeBadge;  ///< "inventory-upgrade-badge"
  std::shared_ptr<pb::VisualElement> InventoryRankUpBadge;   ///< "inventory-rank-up-badge"
  std::shared_ptr<pb::VisualElement> ShopGeneralBadge;       ///< "shop-general-badge"
  std::shared_ptr<pb::VisualElement> ShopFreeBadge;          ///< "shop-free-badge"
  /// Upgrade, rank-up, general, free.
  std::array<std::shared_ptr<pb::VisualElement>, 4> AllBadges;
  std::shared_ptr<pb::Label> FpsLabel;  ///< "shop-tab-label"

  // The flights' elements.
  std::shared_ptr<pb::VisualElement> MaterialsContainer;   ///< "materials-container", the flying card
  std::shared_ptr<pb::VisualElement> MaterialsThumbnail;   ///< "thumbnail" in it, tinted by rarity
  std::shared_ptr<pb::VisualElement> MaterialsIcon;        ///< "icon" in it
  std::shared_ptr<pb::Label> MaterialsTitle;               ///< "title" in it
  std::shared_ptr<pb::VisualElement> ChestView;            ///< "play-chest-view"
  std::shared_ptr<pb::VisualElement> ChestIcon;            ///< "play-chest-icon" in it
  std::shared_ptr<pb::VisualElement> UnlockShopView;       ///< "unlock-shop"
  std::shared_ptr<pb::VisualElement> UnlockShopIcon;       ///< "unlock-shop-icon" in it
  std::shared_ptr<pb::VisualElement> UnlockInventoryView;  ///< "unlock-inventory"
  std::shared_ptr<pb::VisualElement> UnlockInventoryIcon;  ///< "unlock-inventory-icon" in it
  std::shared_ptr<pb::VisualElement> FakeMaterialTarget;   ///< "fake-material-animation-target"
  std::shared_ptr<pb::VisualElement> PowerNotification;    ///< "power-notification"
  std::shared_ptr<pb::Label> PowerValue;                   ///< "power-value" in it
  std::shared_ptr<pb::Label> PowerIncrement;               ///< "power-increment" in it
  std::shared_ptr<pb::Label> PowerTitle;                   ///< "title" in it

  static void Describe(pb::Fields<MainMenuElements>& f) {
    f.Field("_minTabBarHeight", &MainMenuElements::_minTabBarHeight);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyMenuSafeArea();

  float _minTabBarHeight = 210;  ///< panel units of a tab above the bottom safe-area band
  std::vector<pb::Subscription> _listeners;
};

}  // namespace planetbot
