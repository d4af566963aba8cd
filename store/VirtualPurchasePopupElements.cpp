/*
 * Looks up the popup's elements once in Awake, then turns their UI events into
 * IVirtualPurchasePopupEvents calls on the same game object, so the controller subscribes to no
 * button itself. RootElement is assigned last and marks the lookup as complete; OnEnable here and
 * the animator and controller test it before using the other elements. The subscriptions live in
 * `_listeners` from OnEnable to OnDisable.
 */
#include "store/VirtualPurchasePopupElements.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ResolvedStyle.h"
#include "platform/ui/UIPanel.h"

namespace planetbot {

PB_REGISTER_COMPONENT(VirtualPurchasePopupElements);

void VirtualPurchasePopupElements::Awake() {
  auto root = FindRoot();
  Container = Find(*root, "virtual-purchase-popup");
  View = Find(*root, "virtual-purchase-popup-content");
  SafeAreaTop = Find(*View, "safe-area-top");
  SafeAreaBottom = Find(*View, "safe-area-bottom");
  auto header = Find(*View, "header");
  // Searched from the header because the description has a "title" of its own; each lookup starts
  // at the nearest named parent.
  HeaderTitle = Find<pb::Label>(*header, "title");
  CloseButton = Find<pb::Button>(*header, "close-button");
  Icon = Find(*View, "icon");
  Pattern = Find(*Icon, "pattern");
  Thumbnail = Find(*Icon, "thumbnail");
  auto description = Find(*View, "description");
  DescriptionTitle = Find<pb::Label>(*description, "title");
  DescriptionSubtitle = Find<pb::Label>(*description, "subtitle");
  PurchaseButton = Find<pb::Button>(*View, "purchase-button");
  PurchaseButtonFill = Find(*PurchaseButton, "fill");
  PurchaseButtonOutline = Find(*PurchaseButton, "outline");
  CostLabel = Find<pb::Label>(*PurchaseButton, "cost-label");
  ClaimedButton = Find<pb::Button>(*View, "claimed-button");
  PurchaseSuccessNotification = Find(*View, "notify-purchase-success");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void VirtualPurchasePopupElements::Start() {
  // Shows the content only; the controller's Start hides the container around it until a purchase
  // is selected. View is null when Awake stopped before finding it.
  if (View) View->SetDisplay(pb::DisplayStyle::Flex);
}

void VirtualPurchasePopupElements::Send(const std::function<void(IVirtualPurchasePopupEvents&)>& call) {
  GetGameObject().SendMessage<IVirtualPurchasePopupEvents>(call);
}

void VirtualPurchasePopupElements::OnEnable() {
  // The subscriptions below dereference the elements, which may be null when the lookup did not
  // finish.
  if (!RootElement) return;
  _listeners.push_back(FollowSheetSafeArea(*SafeAreaTop, *SafeAreaBottom));
  _listeners.push_back(PurchaseButton->OnGeometryChanged.Subscribe(
      [this](const pb::GeometryChangedEvent&) { PlaceNotification(); }));
  _listeners.push_back(CloseButton->OnClick.Subscribe(
      [this](const pb::ClickEvent&) { Send([](IVirtualPurchasePopupEvents& e) { e.OnCloseClick(); }); }));
  _listeners.push_back(PurchaseButton->OnClick.Subscribe(
      [this](const pb::ClickEvent&) { Send([](IVirtualPurchasePopupEvents& e) { e.OnPurchaseClick(); }); }));
  _listeners.push_back(ClaimedButton->OnClick.Subscribe(
      [this](const pb::ClickEvent&) { Send([](IVirtualPurchasePopupEvents& e) { e.OnClaimedClick(); }); }));
  _listeners.push_back(OnOwnTransitionEnd(
      *Container, [this] { Send([](IVirtualPurchasePopupEvents& v) { v.OnContainerTransitionEnd(); }); }));
}

void VirtualPurchasePopupElements::OnDisable() {
  // Without this, enabling the object again would add a second set of listeners and deliver each
  // tap twice.
  _listeners.clear();
}

void VirtualPurchasePopupElements::PlaceNotification() {
  // A claimed deal hides the purchase button, and a hidden button has no useful layout to centre
  // on, so the notification keeps its last place.
  if (PurchaseButton->Resolved().Display == pb::DisplayStyle::None) return;
  const pb::UIRect& button = PurchaseButton->Layout();
  const pb::UIRect& note = PurchaseSuccessNotification->Layout();
  // Puts both centres at one height: a button at Y 600 with height 80 and a note of height 40 give
  // 600 + 40 - 20 = 620, so the note spans 620 to 660 around the button's centre at 640.
  PurchaseSuccessNotification->SetTop(
      pb::StyleLength::Px(button.Y + button.Height * 0.5f - note.Height * 0.5f));
}

}  // namespace planetbot
