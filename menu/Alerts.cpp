/*
 * Fills the menu's alerts with figures and connects their action buttons. For each alert, Awake in
 * the base class calls FindElements, and OnEnable calls RegisterActions, which ties each button to
 * an event list. Show then writes the texts, picks the buttons that fit the player's balance and
 * ends with BeginShow. Describe exposes the event lists and operations by name.
 */
#include "menu/Alerts.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"

namespace planetbot {

PB_REGISTER_COMPONENT(AlertCoinsController);
PB_REGISTER_COMPONENT(AlertPartsController);
PB_REGISTER_COMPONENT(AlertMaterialsController);
PB_REGISTER_COMPONENT(AlertMaterialsInfoController);
PB_REGISTER_COMPONENT(AlertUnlockTierController);

namespace {

// Switches display rather than opacity, so an element that is off takes no room in the layout and
// its alternative can take its place.
void Shown(pb::VisualElement& element, bool shown) {
  element.SetDisplay(shown ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
}

// The operations every alert offers to the scene content: closing, and the alert layer's tap.
template <class T>
void DescribeShared(pb::Fields<T>& f) {
  // The casts turn pointers to base-class members into pointers to members of T, the type these
  // fields describe.
  f.Method("Hide", static_cast<void (T::*)()>(&AlertController::Hide))
      .Method("OnOverlayClicked", static_cast<void (T::*)()>(&AlertController::OnOverlayClicked));
}

}  // namespace

// ---- coins ----

void AlertCoinsController::Describe(pb::Fields<AlertCoinsController>& f) {
  f.Field("OnOpenShopClick", &AlertCoinsController::OnOpenShopClick);
  f.Method("Show", &AlertCoinsController::Show);
  DescribeShared(f);
}

// FindInView raises on a missing name, so once this has completed the pointers are set and
// RegisterActions can dereference them without a check.
void AlertCoinsController::FindElements() {
  CoinsBalanceLabel = FindInView<pb::Label>("label-1");
  CoinsCostLabel = FindInView<pb::Label>("label-3");
  OpenShopButton = FindInView<pb::Button>("open-shop-button");
}

void AlertCoinsController::RegisterActions(std::vector<pb::Subscription>& listeners) {
  RegisterAction(listeners, *OpenShopButton, OnOpenShopClick);
}

void AlertCoinsController::Show(int64_t coinsBalance, int64_t coinsCost) {
  // A second request while shown keeps the first figures.
  if (!Hidden()) return;
  // Texts are written before BeginShow, so the container is never displayed with the figures of an
  // earlier opening.
  CoinsBalanceLabel->SetText(pb::Format::N0(coinsBalance));
  CoinsCostLabel->SetText(pb::Format::N0(coinsCost));
  BeginShow();
}

// ---- tech parts ----

void AlertPartsController::Describe(pb::Fields<AlertPartsController>& f) {
  f.Field("OnUpgradeClick", &AlertPartsController::OnUpgradeClick)
      .Field("OnOpenShopClick", &AlertPartsController::OnOpenShopClick);
  f.Method("Show", &AlertPartsController::Show);
  DescribeShared(f);
}

void AlertPartsController::FindElements() {
  PartsBalanceLabel = FindInView<pb::Label>("label-1");
  PartsCostLabel = FindInView<pb::Label>("label-3");
  CoinsCostLabel = FindInView<pb::Label>("coins-cost-label");
  UpgradeText = FindInView("upgrade-text");
  OpenShopText = FindInView("open-shop-text");
  UpgradeButton = FindInView<pb::Button>("upgrade-button");
  OpenShopButton = FindInView<pb::Button>("open-shop-button");
}

void AlertPartsController::RegisterActions(std::vector<pb::Subscription>& listeners) {
  // Both buttons are subscribed whatever the balance; Show decides which of them can be seen and
  // tapped.
  RegisterAction(listeners, *UpgradeButton, OnUpgradeClick);
  RegisterAction(listeners, *OpenShopButton, OnOpenShopClick);
}

void AlertPartsController::Show(int64_t partsBalance, int64_t partsCost, int64_t coinsBalance,
                                int64_t coinsCost) {
  // While the alert is open, its figures and choice of button stay as they were, even if the
  // balances passed now differ.
  if (!Hidden()) return;
  PartsBalanceLabel->SetText(pb::Format::N0(partsBalance));
  PartsCostLabel->SetText(pb::Format::N0(partsCost));
  CoinsCostLabel->SetText(pb::Format::N0(coinsCost));
  // An exact match counts as enough: with a cost of 300, a balance of 300 offers the upgrade and
  // 299 offers the shop. The texts and buttons are switched in opposite pairs, so exactly one
  // offer is visible.
  const bool canPay = coinsBalance >= coinsCost;
  Shown(*UpgradeText, canPay);
  Shown(*UpgradeButton, canPay);
  Shown(*OpenShopText, !canPay);
  Shown(*OpenShopButton, !canPay);
  BeginShow();
}

// ---- materials ----

void AlertMaterialsController::Describe(pb::Fields<AlertMaterialsController>& f) {
  f.Field("OnOpenShopClick", &AlertMaterialsController::OnOpenShopClick);
  // Show is not registered here, since it needs an inventory item; the content can reach only the
  // shop event and the shared operations by name.
  DescribeShared(f);
}

void AlertMaterialsController::FindElements() {
  MaterialsBalanceLabel = FindInView<pb::Label>("label-1");
  MaterialsCostLabel = FindInView<pb::Label>("label-3");
  Thumbnail = FindInView("thumbnail");
  OpenShopButton = FindInView<pb::Button>("open-shop-button");
}

void AlertMaterialsController::RegisterActions(std::vector<pb::Subscription>& listeners) {
  RegisterAction(listeners, *OpenShopButton, OnOpenShopClick);
}

void AlertMaterialsController::Show(const InventoryItem& item, int64_t materialsBalance,
                                    int64_t materialsCost) {
  if (!Hidden()) return;
  MaterialsBalanceLabel->SetText(pb::Format::N0(materialsBalance));
  MaterialsCostLabel->SetText(pb::Format::N0(materialsCost));
  // Set on every opening, because the same alert serves different items and would otherwise keep
  // the previous item's picture.
  Thumbnail->SetBackgroundImage(item.Thumbnail);
  BeginShow();
}

// ---- materials information ----

void AlertMaterialsInfoController::Describe(pb::Fields<AlertMaterialsInfoController>& f) {
  f.Method("Show", &AlertMaterialsInfoController::Show);
  DescribeShared(f);
}

// ---- reward-track tier ----

void AlertUnlockTierController::Describe(pb::Fields<AlertUnlockTierController>& f) {
  f.Field("OnUnlockClick", &AlertUnlockTierController::OnUnlockClick)
      .Field("OnOpenShopClick", &AlertUnlockTierController::OnOpenShopClick);
  f.Method("Show", &AlertUnlockTierController::Show);
  DescribeShared(f);
}

void AlertUnlockTierController::FindElements() {
  UnlockCostLabel = FindInView<pb::Label>("unlock-cost-label");
  DescriptionLabel = FindInView<pb::Label>("description-label");
  UnlockButton = FindInView<pb::Button>("unlock-button");
  OpenShopButton = FindInView<pb::Button>("open-shop-button");
}

void AlertUnlockTierController::RegisterActions(std::vector<pb::Subscription>& listeners) {
  RegisterAction(listeners, *UnlockButton, OnUnlockClick);
  RegisterAction(listeners, *OpenShopButton, OnOpenShopClick);
}

void AlertUnlockTierController::Show(int64_t coinsBalance, int64_t coinsCost) {
  if (!Hidden()) return;
  // The balance only selects the button and the sentence; unlike in the coins alert, it is not
  // displayed itself.
  const bool canPay = coinsBalance >= coinsCost;
  UnlockCostLabel->SetText(pb::Format::N0(coinsCost));
  Shown(*UnlockButton, canPay);
  Shown(*OpenShopButton, !canPay);
  DescriptionLabel->SetText(pb::Format::Pattern(
      canPay ? "Use {0:N0} coins to unlock your next rewards on the Vantorel\u2019s Path."
             : "You need {0:N0} coins to unlock your next rewards on the Vantorel\u2019s Path.",
      coinsCost));
  BeginShow();
}

}  // namespace planetbot
