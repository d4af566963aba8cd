/*
 * Finds the parts of an offer popup sheet in the menu's document and turns its taps and the end of
 * its slide into calls on the popup's events interface. Awake fills the element fields, OnEnable
 * subscribes only if that lookup was completed, and OnDisable drops the subscriptions. The
 * handlers go through the virtual Deliver, so the same code serves popups with different layouts.
 */
#include "menu/OfferPopupElements.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(StarterPackPopupElements);
PB_REGISTER_COMPONENT(FrioPackPopupElements);
PB_REGISTER_COMPONENT(TarenPackPopupElements);
PB_REGISTER_COMPONENT(NoAdsPopupElements);
PB_REGISTER_COMPONENT(BattlePassPopupElements);

// Lookups go from parent to child, because each searches inside an element stored before it: the
// loader needs PurchaseButton, and OfferLabel needs Content.
void OfferPopupElements::Awake() {
  auto root = FindRoot();
  Container = Find(*root, _layout.Container);
  View = Find(*root, _layout.View);
  SafeAreaTop = Find(*View, "safe-area-top");
  SafeAreaBottom = Find(*View, "safe-area-bottom");
  PurchaseButton = Find<pb::Button>(*View, "purchase-button");
  PurchaseButtonTexture = Find(*PurchaseButton, "bg-pattern");
  PurchaseButtonLoader = Find(*PurchaseButton, "loader");
  PriceLabel = Find<pb::Label>(*PurchaseButton, "price-label");
  Content = Find(*View, "content");
  OfferLabel = Find<pb::Label>(*Content, "offer-label");
  std::shared_ptr<pb::VisualElement> header;
  // The starter layout sets both flags and has its close button in here; the Frio layout sets
  // neither, so header stays null and the button is looked up in the content.
  if (_layout.CloseInHeader || _layout.HeaderTitle) header = Find(*View, "header");
  CloseButton = Find<pb::Button>(_layout.CloseInHeader ? *header : *Content, "close-button");
  if (_layout.HeaderTitle) HeaderTitle = Find<pb::Label>(*header, "title");
  if (_layout.HeaderImage) HeaderImage = Find(*View, "header-image");
  if (_layout.ExpiresLabel) ExpiresLabel = Find<pb::Label>(*View, "expires-label");
  if (_layout.Pattern) Pattern = Find(*Content, "pattern");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void OfferPopupElements::Start() {
  if (View) View->SetDisplay(pb::DisplayStyle::Flex);
}

void OfferPopupElements::OnEnable() {
  // RootElement is set only after the other lookups, so this one test covers the elements
  // dereferenced below.
  if (!RootElement) return;
  _listeners.push_back(FollowSheetSafeArea(*SafeAreaTop, *SafeAreaBottom));
  _listeners.push_back(
      CloseButton->OnClick.Subscribe([this](const pb::ClickEvent&) { Deliver(Call::Close); }));
  _listeners.push_back(
      PurchaseButton->OnClick.Subscribe([this](const pb::ClickEvent&) { Deliver(Call::Purchase); }));
  _listeners.push_back(OnOwnTransitionEnd(*Container, [this] { Deliver(Call::ContainerTransitionEnd); }));
}

void OfferPopupElements::OnDisable() {
  // OnEnable appends to the list, so without this a second enable would add a second set of
  // handlers.
  _listeners.clear();
}

}  // namespace planetbot
