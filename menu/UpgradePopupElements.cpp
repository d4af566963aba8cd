/*
 * Finds the popup's elements by name and turns their clicks and the container's transition end
 * into IUpgradePopupEvents messages on its own object, so receivers need not subscribe to the
 * elements themselves. Awake does the lookups, OnEnable subscribes and OnDisable lets go.
 * RootElement marks a complete lookup, and the controller and the animator test it before they use
 * the other elements.
 */
#include "menu/UpgradePopupElements.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIPanel.h"

namespace planetbot {

PB_REGISTER_COMPONENT(UpgradePopupElements);

void UpgradePopupElements::Awake() {
  // The order matters: each lookup starts from an element found earlier, so a section has to come
  // before its parts. Searching within a section ties plain names such as "icon", "fill" or
  // "badge" to the right place.
  auto root = FindRoot();
  Container = Find(*root, "upgrade-popup");
  View = Find(*root, "upgrade-popup-content");
  InnerContainer = Find(*root, "upgrade-popup-container");
  SafeAreaTop = Find(*View, "safe-area-top");
  SafeAreaBottom = Find(*View, "safe-area-bottom");
  auto title = Find(*View, "title-section");
  Icon = Find(*title, "icon");
  Thumbnail = Find(*Icon, "thumbnail");
  TitleLabel = Find<pb::Label>(*title, "title-label");
  RarityValue = Find<pb::Label>(*title, "subtitle-rank-value");
  StatLabel = Find<pb::Label>(*title, "subtitle-stat-label");
  StatValue1 = Find<pb::Label>(*title, "subtitle-stat-value-1");
  StatValue2 = Find<pb::Label>(*title, "subtitle-stat-value-2");
  StatArrow = Find(*title, "subtitle-stat-arrow");
  ProgressLabel = Find<pb::Label>(*Find(*View, "progress-text"), "progress-label");
  ProgressBar = Find(*View, "progress-bar");
  Progress = Find(*ProgressBar, "progress");
  StatSection = Find(*View, "upgrade-stats");
  StatDescription = Find<pb::Label>(*StatSection, "stat-label");
  CostDescription = Find<pb::Label>(*StatSection, "cost-label");
  CloseButton = Find<pb::Button>(*View, "close-button");
  Warning = Find(*View, "warning");
  UpgradeButton = Find<pb::Button>(*View, "upgrade-button");
  UpgradeButtonFill = Find(*UpgradeButton, "fill");
  UpgradeCostLabel = Find<pb::Label>(*UpgradeButton, "upgrade-cost-label");
  UpgradeButtonBadge = Find(*UpgradeButton, "badge");
  MaxUpgradeButton = Find<pb::Button>(*View, "max-upgrade-button");
  UpgradeSuccessNotification = Find(*View, "notify-upgrade-success");
  NotifyTotal = Find<pb::Label>(*UpgradeSuccessNotification, "power-total");
  NotifyPlus = Find<pb::Label>(*UpgradeSuccessNotification, "power-plus");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void UpgradePopupElements::Start() {
  // Tests View itself, since Awake may have ended before finding it.
  if (View) View->SetDisplay(pb::DisplayStyle::Flex);
}

// Fixes the message type in one place, so each subscription only has to name its handler.
void UpgradePopupElements::Send(const std::function<void(IUpgradePopupEvents&)>& call) {
  GetGameObject().SendMessage<IUpgradePopupEvents>(call);
}

void UpgradePopupElements::OnEnable() {
  // After an incomplete lookup some of the pointers used below may be null.
  if (!RootElement) return;
  _listeners.push_back(FollowSheetSafeArea(*SafeAreaTop, *SafeAreaBottom));
  // The button's place can change while the popup is open, for instance when BindView hides the
  // stats, so the notification is placed at each change and not just once.
  _listeners.push_back(UpgradeButton->OnGeometryChanged.Subscribe(
      [this](const pb::GeometryChangedEvent&) { PlaceNotification(); }));
  _listeners.push_back(CloseButton->OnClick.Subscribe(
      [this](const pb::ClickEvent&) { Send([](IUpgradePopupEvents& e) { e.OnCloseClick(); }); }));
  _listeners.push_back(UpgradeButton->OnClick.Subscribe(
      [this](const pb::ClickEvent&) { Send([](IUpgradePopupEvents& e) { e.OnUpgradeClick(); }); }));
  _listeners.push_back(MaxUpgradeButton->OnClick.Subscribe(
      [this](const pb::ClickEvent&) { Send([](IUpgradePopupEvents& e) { e.OnMaxUpgradeClick(); }); }));
  _listeners.push_back(OnOwnTransitionEnd(
      *Container, [this] { Send([](IUpgradePopupEvents& v) { v.OnContainerTransitionEnd(); }); }));
}

void UpgradePopupElements::OnDisable() {
  // Emptied so that enabling again does not deliver each click twice.
  _listeners.clear();
}

// Centres the notification vertically on the upgrade button. For a button at 400 that is 80 high
// and a notification 40 high, the top is 400 + 40 - 20 = 420, and both centres lie at 440. The
// animator raises the notification with a translation, a separate style value, so placing it again
// does not disturb that motion.
void UpgradePopupElements::PlaceNotification() {
  const pb::UIRect& button = UpgradeButton->Layout();
  const pb::UIRect& note = UpgradeSuccessNotification->Layout();
  UpgradeSuccessNotification->SetTop(
      pb::StyleLength::Px(button.Y + button.Height * 0.5f - note.Height * 0.5f));
}

}  // namespace planetbot
