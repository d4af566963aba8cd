/*
 * Drives one purchase at a time through selecting, confirming, filling and showing the result. A
 * selection stores either a pack or a deal, binds the view and slides the sheet in. A tap on
 * purchase checks the offer and the coins, sends the claim at once and starts the button's fill;
 * Update holds the outcome back until the fill ends. `_finished` says that an outcome waits,
 * `_confirmed` that the claim was not refused locally, and `_claimed` that the shown deal was
 * bought, which is announced after the popup closes.
 */
#include "store/VirtualPurchasePopupController.h"

#include "backend/analytics/PlayerAnalytics.h"
#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/profile/PlayerStateManager.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "hud/ParticlesController.h"
#include "menu/OverlayController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "store/VirtualPurchasePopupAnimator.h"

namespace planetbot {

PB_REGISTER_COMPONENT(VirtualPurchasePopupController);

namespace {

constexpr const char* iconRarityClasses[] = {
    "popup-purchase-icon--great",     "popup-purchase-icon--rare",         "popup-purchase-icon--epic",
    "popup-purchase-icon--legendary", "popup-purchase-icon--experimental", "popup-purchase-icon--mythic"};

void TapSound() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
}

bool FindPopupCoins(int64_t& coins) {
  int64_t parts = 0, skipAds = 0, powerCores = 0;
  return PlayerStateManager::Instance().FindPlayerBalance(coins, parts, skipAds, powerCores);
}

}  // namespace

const char* VirtualPurchasePopupController::IconRarityClass(int rank) {
  // Rank 2 takes entry 0 and rank 7 entry 5, so these bounds must change together with the array.
  return rank >= 2 && rank <= 7 ? iconRarityClasses[rank - 2] : nullptr;
}

void VirtualPurchasePopupController::Awake() {
  _overlayController = GetGameObject().GetComponentInParent<OverlayController>(true);
  _particlesController = GetGameObject().GetComponentInParent<ParticlesController>(true);
  _elements = GetGameObject().GetComponent<VirtualPurchasePopupElements>();
  _animator = GetGameObject().GetComponent<VirtualPurchasePopupAnimator>();
  // Checked once here, so the methods below use both handles without testing them.
  if (!_elements.Get() || !_elements->RootElement || !_animator.Get())
    throw pb::InvalidOperationError(
        "The coin-purchase popup needs its elements and animator on the same object.");
}

void VirtualPurchasePopupController::OnEnable() {
  // An idle popup follows the profile: the balance colours the button, and a deal that a
  // re-roll or the cloud's answer replaced shows as the deal now there. A claim being filled,
  // and a claimed deal, keep their view.
  _dataUpdated = PlayerStateManager::OnDataUpdated.Subscribe([this] {
    if (_sheet.Hidden() || !_interactionsEnabled || _finished || _claimed) return;
    DailyMaterialItemDTO current;
    if (_dailyShopItem && CurrentDeal(current)) _dailyShopItem = current;
    BindView();
  });
}

void VirtualPurchasePopupController::OnDisable() {
  _dataUpdated = {};
}

void VirtualPurchasePopupController::Start() {
  _elements->Container->SetDisplay(pb::DisplayStyle::None);
}

void VirtualPurchasePopupController::OnPurchaseSelected(const ShopPartsPurchase& purchase) {
  _purchase = purchase;
  // At most one of pack and deal is set. BindView and OnPurchaseClick look at the deal first, so
  // one left over here would be shown and bought instead of the pack.
  _dailyShopItem.reset();
  _dailyShopIndex = -1;
  _claimed = false;
  BindView();
  Show();
}

void VirtualPurchasePopupController::OnDailyShopItemSelected(const DailyMaterialItemDTO& item, int index) {
  _purchase.reset();
  _dailyShopItem = item;
  _dailyShopIndex = index;
  _claimed = false;
  BindView();
  Show();
}

void VirtualPurchasePopupController::Show() {
  if (!_sheet.Show(*_elements->Container, _overlayController.Get())) return;
  _animator->AnimateTexture = true;
}

void VirtualPurchasePopupController::Hide() {
  if (!_sheet.Hide(*_elements->Container, _overlayController.Get())) return;
  EnableInteractions(true);
  _animator->AnimateTexture = false;
  _confirmed = false;
}

void VirtualPurchasePopupController::OnCloseClick() {
  TapSound();
  Hide();
}

void VirtualPurchasePopupController::OnClaimedClick() {
  TapSound();
  Hide();
}

void VirtualPurchasePopupController::OnOverlayClicked() {
  // Disabling the two buttons does not stop taps on the overlay, so a tap during the fill is
  // turned away here.
  if (!_sheet.Hidden() && _interactionsEnabled) Hide();
}

void VirtualPurchasePopupController::OnContainerTransitionEnd() {
  _sheet.OnTransitionEnd(*_elements->Container);
  if (_claimed && _dailyShopItem) {
    // Announced once, when the claimed deal's popup has slid out.
    const DailyMaterialItemDTO deal = *_dailyShopItem;
    // Cleared before the listeners run, so a transition end they cause cannot announce the deal
    // twice; the copy above keeps its values even if they select another deal.
    _claimed = false;
    OnMaterialPurchased.Invoke(deal.Type, deal.Quantity);
  }
}

void VirtualPurchasePopupController::EnableInteractions(bool enable) {
  _interactionsEnabled = enable;
  _elements->CloseButton->SetEnabled(enable);
  _elements->PurchaseButton->SetEnabled(enable);
}

// ---- binding ----

void VirtualPurchasePopupController::BindView() {
  if (_dailyShopItem)
    BindDeal(*_dailyShopItem);
  else if (_purchase)
    BindPack(*_purchase);
}

void VirtualPurchasePopupController::BindButtons(int64_t cost) {
  VirtualPurchasePopupElements& e = *_elements;
  e.CostLabel->SetText(pb::Format::N0(cost));
  // Exactly one of the two buttons is displayed, chosen by `_claimed`, so that flag must be up to
  // date before any bind.
  e.PurchaseButton->SetDisplay(_claimed ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
  e.ClaimedButton->SetDisplay(_claimed ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
}

void VirtualPurchasePopupController::BindPack(const ShopPartsPurchase& purchase) {
  VirtualPurchasePopupElements& e = *_elements;
  e.HeaderTitle->SetText(purchase.GetHeader());
  e.DescriptionTitle->SetText(purchase.GetTitle());
  e.DescriptionSubtitle->SetText(purchase.GetDescription());
  e.Thumbnail->SetBackgroundImage(purchase.Thumbnail);
  BindButtons(purchase.Cost);
  int64_t coins = 0;
  if (!FindPopupCoins(coins)) return;
  const bool affordable = coins >= purchase.Cost;
  e.PurchaseButton->EnableClass(yellowClass, affordable);
  e.PurchaseButton->EnableClass(grayClass, !affordable);
  BindIconBackground();
}

void VirtualPurchasePopupController::BindDeal(const DailyMaterialItemDTO& shopItem) {
  int64_t coins = 0;
  std::shared_ptr<const InventoryItem> item;
  // Everything is looked up before the first element changes, so a missing balance or catalogue
  // item leaves the previous view whole instead of half replaced.
  if (!FindPopupCoins(coins) || !_inventoryConfig || !_inventoryConfig->FindItem(shopItem.Type, item)) return;
  VirtualPurchasePopupElements& e = *_elements;
  e.HeaderTitle->SetText("BUY MATERIALS");
  // Quantity 5 of an item titled "Helmet" reads "5X Helmet MATERIAL".
  e.DescriptionTitle->SetText(pb::Format::Pattern("{0}X {1} MATERIAL", shopItem.Quantity, item->Title));
  e.DescriptionSubtitle->SetText("Use materials to rank up items in your inventory.");
  e.Thumbnail->SetBackgroundImage(item->Thumbnail);
  BindButtons(shopItem.Cost);
  const bool affordable = coins >= shopItem.Cost;
  e.PurchaseButton->EnableClass(yellowClass, affordable);
  e.PurchaseButton->EnableClass(grayClass, !affordable);
  BindIconBackground();
}

void VirtualPurchasePopupController::BindIconBackground() {
  VirtualPurchasePopupElements& e = *_elements;
  // The icon is reused for each offer: without removing all the rarity classes, an epic deal's
  // class would stay on under the next deal or pack.
  for (const char* rarity : iconRarityClasses) e.Icon->RemoveClass(rarity);
  if (_dailyShopItem) {
    e.Pattern->AddClass(patternMaterialsClass);
    e.Pattern->RemoveClass(patternPartsClass);
    std::shared_ptr<const InventoryItemDTO> record;
    // An item with no inventory record counts as rank 0, which gets no rarity class.
    const int rank =
        PlayerStateManager::Instance().FindInventoryItem(_dailyShopItem->Type, record) ? record->Rank : 0;
    if (const char* rarity = IconRarityClass(rank)) e.Icon->AddClass(rarity);
  } else if (_purchase) {
    e.Pattern->AddClass(patternPartsClass);
    e.Pattern->RemoveClass(patternMaterialsClass);
  }
}

// ---- confirming ----

bool VirtualPurchasePopupController::CurrentDeal(DailyMaterialItemDTO& deal) const {
  std::shared_ptr<const DailyMaterialItemDTO> found;
  // The index is -1 while a pack is shown, so the shop is not asked then.
  if (_dailyShopIndex < 0 || !PlayerStateManager::Instance().FindDailyShopItem(_dailyShopIndex, found) ||
      !found)
    return false;
  deal = *found;
  return true;
}

void VirtualPurchasePopupController::OnPurchaseClick() {
  TapSound();
  int64_t coins = 0;
  if (!FindPopupCoins(coins) || (!_dailyShopItem && !_purchase)) return;
  if (_dailyShopItem) {
    // The deal is claimed by its type: only while the daily shop still offers exactly the deal
    // on screen, unclaimed, would the cloud sell what the player saw.
    DailyMaterialItemDTO current;
    // A deal shown at 100 coins that was replaced by one at 120 is not bought: the popup rebinds
    // to the new price and the player has to tap again. When the index holds no deal any more, the
    // old one stays on screen, and still nothing is sent.
    if (!CurrentDeal(current) || current != *_dailyShopItem || current.Claimed) {
      if (CurrentDeal(current)) _dailyShopItem = current;
      BindView();
      return;
    }
  }
  const int64_t cost = _dailyShopItem ? _dailyShopItem->Cost : _purchase->Cost;
  // Having exactly the price is enough, matching the button's colour; with 40 coins against a cost
  // of 50 the alert gets both figures and no claim starts.
  if (coins < cost) {
    if (auto* alert = _alertCoinsController.Get()) alert->Show(coins, cost);
    return;
  }
  ProcessPurchase();
}

void VirtualPurchasePopupController::ProcessPurchase() {
  auto* receiver = PlayerCommandReceiver::Instance();
  // Leaves before any state changes, so the buttons stay usable.
  if (!receiver) return;
  _finished = false;
  _confirmed = false;
  // Must come before the claim: it blocks a second tap, and it makes the OnDataUpdated listener
  // skip updates raised while the claim runs, which would otherwise rebind the view in mid-fill.
  EnableInteractions(false);
  _animator->AnimateFill();
  try {
    if (_dailyShopItem) {
      const DailyMaterialItemDTO deal = *_dailyShopItem;
      if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnShopPurchaseMaterials();
      receiver->ClaimDaily(deal);
      // Reached only when the claim did not throw, so a refused deal is neither recorded nor
      // announced.
      PlayerAnalytics::Instance().ClaimMaterials(deal.Type, deal.Quantity, deal.Cost);
      OnClaimFromDailyShop.Invoke();
    } else {
      const ShopPartsPurchase pack = *_purchase;
      if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnShopPurchaseParts();
      if (auto* particles = _particlesController.Get()) particles->PlayParts(_elements->PurchaseButton.get());
      receiver->Claim(pack, false);
      PlayerAnalytics::Instance().ClaimParts(pack.GetQuantity(), pack.Cost);
    }
  } catch (const std::exception& error) {
    // Refused locally: the command still went to the cloud, whose answer rebinds; the fill
    // ends without a purchase shown.
    pb::Log::Warning(std::string("Purchase refused: ") + error.what());
    // Set after a refusal too: Update acts only on a finished purchase, and without it the buttons
    // would stay disabled after the fill.
    _finished = true;
    return;
  }
  _finished = true;
  _confirmed = true;
}

void VirtualPurchasePopupController::Update() {
  // The claim is over before the fill has moved, so this usually waits for the animator.
  // AnimateFill zeroed the fill beforehand, so an earlier purchase's full button cannot pass for
  // this one.
  if (!_finished || !_animator->IsFilled()) return;
  // Lets the outcome be handled once; the fill stays full on later frames.
  _finished = false;
  EnableInteractions(true);
  if (!_confirmed) {
    BindView();
    return;
  }
  _confirmed = false;
  // Set before BindView, which swaps the purchase button for the claimed one by this flag. A pack
  // leaves it false and keeps its purchase button.
  if (_dailyShopItem) _claimed = true;
  BindView();
  _animator->AnimateClaim();
}

}  // namespace planetbot
