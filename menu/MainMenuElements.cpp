/*
 * Looks up the menu document's elements once, then links that document to the components on the
 * same object. Awake sets RootElement when the lookups have gone through, and OnEnable subscribes
 * only if it is set. From then on layout changes drive the safe-area sizing, and tab clicks go out
 * as messages that carry the tab's index.
 */
#include "menu/MainMenuElements.h"

#include "menu/IMainMenuEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MainMenuElements);

void MainMenuElements::Awake() {
  auto root = FindRoot();
  Tabs = root->QueryByClass("tab-bar__item");
  TabBar = Find(*root, "tab-bar");
  TabBarBadges = Find(*root, "tab-bar-badges");
  ShopIcon = Find(*root, "shop-tab-icon");
  InventoryIcon = Find(*root, "inventory-tab-icon");
  ResourceBar = Find(*root, "resource-bar");
  InventoryUpgradeBadge = Find(*root, "inventory-upgrade-badge");
  InventoryRankUpBadge = Find(*root, "inventory-rank-up-badge");
  ShopGeneralBadge = Find(*root, "shop-general-badge");
  ShopFreeBadge = Find(*root, "shop-free-badge");
  AllBadges = {InventoryUpgradeBadge, InventoryRankUpBadge, ShopGeneralBadge, ShopFreeBadge};
  FpsLabel = Find<pb::Label>(*root, "shop-tab-label");
  MaterialsContainer = Find(*root, "materials-container");
  // Searched inside the container, not from the root: "title" is also the name of a label in the
  // power notification, so the scope decides which one is found.
  MaterialsThumbnail = Find(*MaterialsContainer, "thumbnail");
  MaterialsIcon = Find(*MaterialsContainer, "icon");
  MaterialsTitle = Find<pb::Label>(*MaterialsContainer, "title");
  ChestView = Find(*root, "play-chest-view");
  ChestIcon = Find(*ChestView, "play-chest-icon");
  UnlockShopView = Find(*root, "unlock-shop");
  UnlockShopIcon = Find(*UnlockShopView, "unlock-shop-icon");
  UnlockInventoryView = Find(*root, "unlock-inventory");
  UnlockInventoryIcon = Find(*UnlockInventoryView, "unlock-inventory-icon");
  FakeMaterialTarget = Find(*root, "fake-material-animation-target");
  PowerNotification = Find(*root, "power-notification");
  PowerValue = Find<pb::Label>(*PowerNotification, "power-value");
  PowerIncrement = Find<pb::Label>(*PowerNotification, "power-increment");
  PowerTitle = Find<pb::Label>(*PowerNotification, "title");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void MainMenuElements::OnEnable() {
  if (!RootElement) return;
  _listeners.push_back(RootElement->OnGeometryChanged.Subscribe(
      [this](const pb::GeometryChangedEvent&) { ApplyMenuSafeArea(); }));
  for (size_t i = 0; i < Tabs.size(); ++i) {
    // Each listener copies its own index. The number is the tab's place in the document, and
    // MainMenuController opens the shop as 0, play as 1 and inventory as 2, so reordering the tabs
    // changes what they open.
    const int index = static_cast<int>(i);
    _listeners.push_back(Tabs[i]->OnClick.Subscribe([this, index](const pb::ClickEvent&) {
      GetGameObject().SendMessage<IMainMenuEvents>([index](IMainMenuEvents& e) { e.OnTabClick(index); });
    }));
  }
}

void MainMenuElements::OnDisable() {
  // The listeners hold `this`, and OnEnable adds a new set each time; keeping the old ones would
  // deliver a click twice after re-enabling.
  _listeners.clear();
}

void MainMenuElements::ApplyMenuSafeArea() {
  pb::UIPanel* panel = Panel();
  if (!panel) return;
  const float top = panel->SafeAreaTopInset();
  const float bottom = panel->SafeAreaBottomInset();
  ResourceBar->SetPaddingTop(pb::StyleLength::Px(top));
  for (auto& tab : Tabs) {
    // The tab grows by the inset and pads the same amount: with a bottom inset of 40 and the
    // default 210, it is 250 high with 40 of padding.
    tab->SetHeight(pb::StyleLength::Px(bottom + _minTabBarHeight));
    tab->SetPaddingBottom(pb::StyleLength::Px(bottom));
  }
  TabBarBadges->SetMarginBottom(pb::StyleLength::Px(bottom));
}

}  // namespace planetbot
