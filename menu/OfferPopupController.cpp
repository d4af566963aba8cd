/*
 * Runs an offer popup from opening to purchase, as one shared template that the five popups feed
 * with their own data. Show and Hide flip `_hidden` and start the slide; the end of the slide-out
 * removes the container and announces a claimed material. PurchaseClick starts a purchase, Update
 * polls it, and Finish closes the popup on success. BindAction draws the button from two facts,
 * whether the profile allows the sale and whether a purchase is pending, so it is called again
 * whenever either may have changed.
 */
#include "menu/OfferPopupController.h"

#include <string_view>

#include "backend/analytics/PlayerAnalytics.h"
#include "backend/profile/PlayerStateManager.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "menu/OfferPopupAnimator.h"
#include "menu/OverlayController.h"
#include "menu/StarterPackHelper.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/InAppStore.h"

namespace planetbot {

PB_REGISTER_COMPONENT(StarterPackPopupController);
PB_REGISTER_COMPONENT(FrioPackPopupController);
PB_REGISTER_COMPONENT(TarenPackPopupController);
PB_REGISTER_COMPONENT(NoAdsPopupController);
PB_REGISTER_COMPONENT(BattlePassPopupController);

namespace {

void Tap() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
}

/// One line of a pack's contents: "1,500 TECH PARTS", "8X BLASTER MATERIAL".
std::string RewardLine(const PackReward& reward) {
  const std::string_view id = reward.CurrencyId;
  constexpr std::string_view materials = "_MATERIALS";
  if (id == "COINS") return pb::Format::N0(static_cast<int64_t>(reward.Amount)) + " COINS";
  if (id == "PARTS") return pb::Format::N0(static_cast<int64_t>(reward.Amount)) + " TECH PARTS";
  if (id == "SKIP_ADS") return pb::Format::N0(static_cast<int64_t>(reward.Amount)) + " AD SKIPS";
  // The size check demands a name before the suffix, so a bare "_MATERIALS" gives no line. An id
  // such as "JET_PACK_MATERIALS" would become "JET PACK".
  if (id.size() > materials.size() && id.ends_with(materials)) {
    std::string type(id.substr(0, id.size() - materials.size()));
    for (char& c : type)
      if (c == '_') c = ' ';
    return pb::Format::Pattern("{0}X {1} MATERIAL", reward.Amount, type);
  }
  // An empty line tells BindOffer to leave the reward out.
  return {};
}

}  // namespace

// ---- the five popups ----

StarterPackPopupController::StarterPackPopupController()
    : OfferPopupControllerOf(
          {"starter_pack", "BLASTER", 8, &PlayerAnalytics::OpenStarterPack, nullptr, true}) {}

FrioPackPopupController::FrioPackPopupController()
    : OfferPopupControllerOf({"frio_pack", "JETPACK", 8, &PlayerAnalytics::OpenFrioPack,
                              &StarterPackHelper::SetDisplayFrioBadge, true}) {}

TarenPackPopupController::TarenPackPopupController()
    : OfferPopupControllerOf({"taren_pack", "HELMET", 8, &PlayerAnalytics::OpenTarenPack,
                              &StarterPackHelper::SetDisplayTarenBadge, true}) {}

// No material type: Hide never marks this offer as claimed, so its purchase announces no material.
// The same holds for the battle pass.
NoAdsPopupController::NoAdsPopupController()
    : OfferPopupControllerOf({"skip_all_ads", nullptr, 0, &PlayerAnalytics::OpenNoAds,
                              &StarterPackHelper::SetDisplayNoAdsBadge, true}) {}

BattlePassPopupController::BattlePassPopupController()
    : OfferPopupControllerOf({"battle_pass", nullptr, 0, &PlayerAnalytics::OpenBattlePass, nullptr, false}) {}

// Leading units that are zero are dropped, but inner ones stay: 2, 0, 5 gives "EXPIRES 02H 00M
// 05S" and 0, 5, 9 gives "EXPIRES 05M 09S". With nothing left the text turns into the last-chance
// line.
std::string StarterPackPopupController::FormatExpiration(int hours, int minutes, int seconds) {
  if (hours > 0) return pb::Format::Pattern("EXPIRES {0:D2}H {1:D2}M {2:D2}S", hours, minutes, seconds);
  if (minutes > 0) return pb::Format::Pattern("EXPIRES {0:D2}M {1:D2}S", minutes, seconds);
  if (seconds > 0) return pb::Format::Pattern("EXPIRES {0:D2}S", seconds);
  return "LAST CHANCE!";
}

void StarterPackPopupController::OnStarterPackExpirationChanged() {
  // A hidden popup skips the countdown's text updates.
  if (!Hidden()) BindStarterPackExpiration();
}

void StarterPackPopupController::BindStarterPackExpiration() {
  StarterPackHelper* helper = Helper();
  if (!helper || !Elements().ExpiresLabel) return;
  Elements().ExpiresLabel->SetText(
      FormatExpiration(helper->RemainingHours(), helper->RemainingMinutes(), helper->RemainingSeconds()));
}

// ---- the template ----

void OfferPopupController::Awake() {
  _overlayController = GetGameObject().GetComponentInParent<OverlayController>(true);
  // Popups that do not ask for the helper keep an empty handle, so users of Helper() must check
  // for null.
  if (_offer.FindsHelper) _starterPackHelper = GetGameObject().GetComponentInParent<StarterPackHelper>(true);
  _elements = GetGameObject().GetComponent<OfferPopupElements>();
  _animator = GetGameObject().GetComponent<OfferPopupAnimator>();
  // The other methods use the elements and the animator without checking them, so a popup lacking
  // either must fail here.
  if (!_elements.Get() || !_elements->RootElement || !_animator.Get())
    throw pb::InvalidOperationError("An offer popup needs its elements and animator on the same object.");
  // A configuration set beforehand wins over the loaded one.
  if (!_paidProducts) _paidProducts = pb::Assets::Load<PaidProductsConfig>("Config/PaidProducts");
}

void OfferPopupController::OnEnable() {
  // A shown popup follows the profile: a refused purchase's profile offers it again, a
  // purchase elsewhere ends the offer.
  _dataUpdated = PlayerStateManager::OnDataUpdated.Subscribe([this] {
    if (!_hidden) BindAction();
  });
}

void OfferPopupController::OnDisable() {
  // Replacing the subscription drops the callback, which holds `this`.
  _dataUpdated = {};
}

void OfferPopupController::Start() {
  _elements->Container->SetDisplay(pb::DisplayStyle::None);
  // The reward lines are bound only here, while the action is bound again as the profile or the
  // purchase changes.
  BindOffer();
  BindAction();
}

StarterPackHelper* OfferPopupController::Helper() const {
  return _starterPackHelper.Get();
}

const PaidProduct* OfferPopupController::Product() const {
  return _paidProducts ? _paidProducts->Find(_offer.ProductId) : nullptr;
}

// Decides from the profile whether the offer can be bought. Each case needs its lookup to succeed
// first, so a state that is not known yet counts as not on sale and the button stays disabled.
bool OfferPopupController::OnSale() const {
  const PaidProduct* product = Product();
  if (!product) return false;
  const PlayerStateManager& state = PlayerStateManager::Instance();
  switch (product->Grant) {
    case PaidGrant::StarterPack: {
      bool available = false;
      pb::Seconds remaining{0};
      // Only availability decides here; the remaining time is required by the call but not used.
      return state.FindStarterPack(available, remaining) && available;
    }
    case PaidGrant::FrioPack:
    case PaidGrant::TarenPack: {
      bool frio = false, taren = false;
      if (!state.FindChapterPacks(frio, taren)) return false;
      return product->Grant == PaidGrant::FrioPack ? frio : taren;
    }
    case PaidGrant::SkipAllAds: {
      bool skipAllAds = false;
      // The flag says the player already has the benefit, so the offer ends when it is set.
      return state.FindPlayerSkipAllAds(skipAllAds) && !skipAllAds;
    }
    case PaidGrant::BattlePass: {
      std::shared_ptr<const BattlePassDTO> pass;
      return state.FindBattlePass(pass) && pass && !pass->Premium;
    }
    case PaidGrant::Coins:
    case PaidGrant::SkipAds:
      // These can be bought repeatedly, so having player data is enough.
      return state.PlayerData() != nullptr;
  }
  return false;
}

void OfferPopupController::Show() {
  // Makes a repeated call harmless: the overlay, the badge and the analytics event are handled
  // once per opening.
  if (!_hidden) return;
  _hidden = false;
  BeforeShow();
  BindAction();
  // The container must be displayed again before it moves, since the last slide-out ended with
  // display off.
  _elements->Container->SetDisplay(pb::DisplayStyle::Flex);
  _elements->Container->SetTranslatePercent(0, 0);
  if (auto* overlay = _overlayController.Get()) overlay->Show();
  _animator->AnimateView = true;
  // The offer names a setter of the helper; passing false turns off the badge for this offer now
  // that the player has seen it.
  if (_offer.ClearBadge)
    if (StarterPackHelper* helper = Helper()) (helper->*_offer.ClearBadge)(false);
  (PlayerAnalytics::Instance().*_offer.Analytics)();
}

void OfferPopupController::Hide(bool claimed) {
  if (_hidden) return;
  _hidden = true;
  // Remembers the claim until the slide-out has ended. Closing by button or overlay passes false,
  // and offers without a material type stay false even when bought.
  _claimed = claimed && _offer.MaterialType;
  // Only the slide starts here. The container stays displayed so that the movement can be seen,
  // and ContainerTransitionEnd turns it off.
  _elements->Container->SetTranslatePercent(0, 100);
  if (auto* overlay = _overlayController.Get()) overlay->Hide();
  _animator->AnimateView = false;
}

void OfferPopupController::CloseClick() {
  Tap();
  Hide(false);
}

void OfferPopupController::OnOverlayClicked() {
  if (!_hidden) Hide(false);
}

void OfferPopupController::ContainerTransitionEnd() {
  // Only the end of the slide-out: the slide-in of a later opening must not announce again.
  if (!_hidden) return;
  _elements->Container->SetDisplay(pb::DisplayStyle::None);
  if (!_claimed) return;
  // Cleared before the listeners run, so another transition end cannot announce the same purchase
  // twice. For the starter pack they receive "BLASTER" and 8.
  _claimed = false;
  OnMaterialPurchased.Invoke(_offer.MaterialType, _offer.MaterialQuantity);
}

void OfferPopupController::PurchaseClick() {
  Tap();
  // One purchase at a time: a pending one blocks further clicks, also after the popup was closed
  // and opened again. The sale is checked anew because the profile may have changed.
  if (_hidden || _purchase || !OnSale()) return;
  InAppPurchaseFlow* flow = InAppPurchaseFlow::Instance();
  if (!flow) {
    pb::Log::Warning(std::string("There is no purchase flow to sell ") + _offer.ProductId + ".");
    return;
  }
  try {
    _purchase = flow->Purchase(_offer.ProductId);
  } catch (const std::exception& e) {
    pb::Log::Error(std::string("The purchase of ") + _offer.ProductId + " could not start: " + e.what());
    // `_purchase` is still empty here, so the button remains usable for another try.
    return;
  }
  // Shows the loader in place of the price while the purchase runs.
  BindAction();
}

void OfferPopupController::Update() {
  // Polling does not depend on `_hidden`, so a purchase is still finished after the player has
  // closed the popup.
  if (!_purchase || !_purchase->IsDone()) return;
  // Result() may throw; the outcome then stays Failed and takes the same path as a reported
  // failure.
  PurchaseFlowResult result = PurchaseFlowResult::Failed;
  try {
    result = _purchase->Result();
  } catch (const std::exception& e) {
    pb::Log::Error(std::string("The purchase of ") + _offer.ProductId + " failed: " + e.what());
  }
  // Must come before Finish, whose BindAction reads a set `_purchase` as still buying and would
  // leave the loader on.
  _purchase.reset();
  Finish(result);
}

void OfferPopupController::Finish(PurchaseFlowResult result) {
  switch (result) {
    case PurchaseFlowResult::Granted:
    case PurchaseFlowResult::Kept:
      // The offer is on the profile now (kept: until the cloud's answer settles it).
      if (!_hidden) Hide(true);
      break;
    case PurchaseFlowResult::Refused:
    case PurchaseFlowResult::Cancelled:
    case PurchaseFlowResult::Failed:
      break;  // the offer stays shown and can be bought again
  }
  BindAction();
}

void OfferPopupController::BindOffer() {
  const PaidProduct* product = Product();
  // Without a product or rewards the label keeps the text it already has.
  if (!product || product->Rewards.empty()) return;
  std::string lines;
  for (const PackReward& reward : product->Rewards) {
    std::string line = RewardLine(reward);
    if (line.empty()) continue;
    // The break goes between lines only, so a skipped reward leaves no blank row. 1500 COINS and 8
    // BLASTER_MATERIALS give "1,500 COINS<br>8X BLASTER MATERIAL".
    if (!lines.empty()) lines += "<br>";
    lines += line;
  }
  _elements->OfferLabel->SetText(lines);
}

void OfferPopupController::BindAction() {
  OfferPopupElements& e = *_elements;
  const bool onSale = OnSale();
  const bool buying = _purchase.has_value();
  e.PurchaseButton->SetEnabled(onSale && !buying);
  // The disabled look follows the sale alone. During a purchase the button takes no clicks but
  // keeps its normal look behind the loader.
  e.PurchaseButton->EnableClass(actionDisabledClass, !onSale);
  e.PurchaseButtonLoader->SetDisplay(buying ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
  e.PriceLabel->SetDisplay(buying ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
  std::string price;
  for (const pb::StoreProduct& sold : pb::InAppStore::Get().Products())
    if (sold.ProductId == _offer.ProductId) price = sold.PriceText;
  // The store's own price text comes first; the configured one fills in when the store does not
  // list the product or gives no text.
  if (price.empty())
    if (const PaidProduct* product = Product()) price = product->PriceText;
  e.PriceLabel->SetText(price);
}

}  // namespace planetbot
