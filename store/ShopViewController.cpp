/*
 * Fills the shop screen from the player's profile and turns its taps into commands and events. A
 * profile update runs BindView, which redraws the sections from what the profile holds at that
 * moment; a value it cannot find mostly leaves its element as it was. Taps on priced goods and
 * packs only raise events for listeners, while free deals, ad items and re-rolls go to the command
 * receiver. A re-roll's command id and the flag that holds back daily-shop binding together keep
 * deals from being claimed while the cards are about to change.
 */
#include "store/ShopViewController.h"

#include "backend/ads/AdPresenter.h"
#include "backend/analytics/PlayerAnalytics.h"
#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/commands/PlayerCommandStack.h"
#include "backend/profile/PlayerStateManager.h"
#include "backend/sync/PlayerCommandBatch.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "hud/GlobalColors.h"
#include "hud/ParticlesController.h"
#include "menu/StarterPackHelper.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "store/DailyShopHelper.h"
#include "store/ShopViewAnimator.h"
#include "store/ShopViewElements.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ShopViewController);

namespace {

PlayerStateManager& State() {
  return PlayerStateManager::Instance();
}

void Tap() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
}

void SetShown(pb::VisualElement& element, bool shown) {
  element.SetDisplay(shown ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
}

// The balance lookup fills four values at once; the other three are dropped here.
bool FindCoins(int64_t& coins) {
  int64_t parts = 0, skipAds = 0, powerCores = 0;
  return State().FindPlayerBalance(coins, parts, skipAds, powerCores);
}

}  // namespace

void ShopViewController::Awake() {
  _elements = GetGameObject().GetComponent<ShopViewElements>();
  _animator = GetGameObject().GetComponent<ShopViewAnimator>();
  _dailyShopHelper = GetGameObject().GetComponent<DailyShopHelper>();
  // The rest of the class uses these three without further checks, so a screen lacking one fails
  // here. The particles and the starter pack helper are optional and are tested at each use.
  if (!_elements.Get() || !_elements->RootElement || !_animator.Get() || !_dailyShopHelper.Get())
    throw pb::InvalidOperationError(
        "The shop screen needs its elements, animator and daily shop helper on the same object.");
  _particlesController = GetGameObject().GetComponentInParent<ParticlesController>(true);
  _starterPackHelper = GetGameObject().GetComponentInParent<StarterPackHelper>(true);
  // Content problems are only logged: the shop still opens with the packs it has.
  if (_shopConfig)
    for (const std::string& problem : _shopConfig->Check()) pb::Log::Warning(problem);
}

void ShopViewController::OnEnable() {
  // The subscriptions last from enable to disable. The handlers capture this, so they must be
  // dropped before the component goes away.
  _dataUpdated = PlayerStateManager::OnDataUpdated.Subscribe([this] { BindView(); });
  _commandRemoved = PlayerCommandStack::OnCommandRemoved.Subscribe([this](int id) { OnCommandRemoved(id); });
}

void ShopViewController::OnDisable() {
  _dataUpdated = {};
  _commandRemoved = {};
}

void ShopViewController::Start() {
  BindView();
}

const LockingConfig& ShopViewController::Locking() const {
  // Built-in defaults stand in for an absent configuration, so callers can read unlock levels
  // without a null check.
  static const LockingConfig defaults;
  return _lockingConfig ? *_lockingConfig : defaults;
}

// ---- tab ----

void ShopViewController::OnTabSelected(int index) {
  if (index == _tabIndex)
    Show();
  else
    Hide();
}

void ShopViewController::Show() {
  // The view and the animator's flag change together, here and in Hide, so a hidden tab does not
  // go on moving its patterns and packs.
  _elements->View->SetDisplay(pb::DisplayStyle::Flex);
  _animator->AnimateView = true;
}

void ShopViewController::Hide() {
  _elements->View->SetDisplay(pb::DisplayStyle::None);
  _animator->AnimateView = false;
}

void ShopViewController::OnScroll(float normalizedPosition) {
  _elements->View->SetBackgroundColor(normalizedPosition < 0.5f ? _darkBackgroundColor
                                                                : _lightBackgroundColor);
}

// ---- locks and badges ----

bool ShopViewController::DailyShopLocked() const {
  // A level the profile does not hold counts as unlocked. The threshold itself is open too: with a
  // limit of 5, level 4 is locked and level 5 is not.
  int64_t level = 0;
  return State().FindPlayerLevel(level) && level < Locking().DailyShopHiddenUntilLevel;
}

bool ShopViewController::LootboxLocked() const {
  int64_t level = 0;
  return State().FindPlayerLevel(level) && level < Locking().LootboxUnlockLevel;
}

// Sets two independent flags: free for a chest or an unclaimed deal that costs nothing, general
// for an unclaimed ad item. Both can be true at once.
void ShopViewController::GetNotifications(bool& free, bool& general) const {
  free = false;
  general = false;
  auto& state = State();
  int64_t chests = 0;
  if (state.FindPlayerChests(chests) && chests > 0) free = true;
  // A locked daily shop hides its deals and ad items, so they must not raise a notification. A
  // chest found above still counts.
  if (DailyShopLocked()) return;
  for (int index = 0; index < DealCount; ++index) {
    std::shared_ptr<const DailyMaterialItemDTO> deal;
    // One free deal is enough, so the search ends at the first.
    if (state.FindDailyShopItem(index, deal) && deal && !deal->Claimed && deal->Cost == 0) {
      free = true;
      break;
    }
  }
  std::shared_ptr<const AdCurrencyItemDTO> coins, parts;
  std::shared_ptr<const AdMaterialItemDTO> materials;
  // An ad item the profile does not hold counts as nothing to look at.
  if ((state.FindAdShopCoins(coins) && coins && !coins->Claimed) ||
      (state.FindAdShopParts(parts) && parts && !parts->Claimed) ||
      (state.FindAdShopMaterials(materials) && materials && !materials->Claimed))
    general = true;
}

// Leading units that are zero are dropped, but those after the first shown unit stay: 2, 0, 5
// gives "02H 00M 05S", 0, 4, 9 gives "04M 09S" and 0, 0, 7 gives "07S". Hours are not wrapped into
// days.
std::string ShopViewController::FormatRemainingTime(int hours, int minutes, int seconds) {
  if (hours > 0) return pb::Format::Pattern("{0:D2}H {1:D2}M {2:D2}S", hours, minutes, seconds);
  if (minutes > 0) return pb::Format::Pattern("{0:D2}M {1:D2}S", minutes, seconds);
  return pb::Format::Pattern("{0:D2}S", seconds);
}

// ---- binding ----

void ShopViewController::BindView() {
  BindChests();
  BindLootbox();
  int rotation = -1;
  if (State().FindDailyShopRotation(rotation)) {
    // Only a step of exactly one from the rotation last bound plays the card swap: 2 to 3 is
    // animated, while 3 to 0 or an unchanged count is bound at once. The test for a positive count
    // matters when nothing was bound yet: the stored -1 would otherwise match rotation 0, since 0
    // - 1 = -1.
    if (rotation > 0 && rotation - 1 == _dailyShopRotation)
      BindDailyShopAnimated();
    else
      BindDailyShop(DailyShopLocked(), false);
  }
  BindPartsPurchases();
  BindSkipAds();
  BindFirstHeader();
  BindPackButtons();
  BindDailyShopRefresh();
}

void ShopViewController::BindChests() {
  int64_t chests = 0;
  // Without a known count the section keeps its present state instead of vanishing.
  if (!State().FindPlayerChests(chests)) return;
  ShopViewElements& e = *_elements;
  e.ChestCountLabel->SetText(pb::Format::Pattern("{0}X", chests));
  SetShown(*e.RewardsHeader, chests >= 1);
  SetShown(*e.RewardsGroup, chests >= 1);
}

void ShopViewController::BindLootbox() {
  const bool locked = LootboxLocked();
  SetShown(*_elements->LootboxHeader, !locked);
  SetShown(*_elements->LootboxGroup, !locked);
}

void ShopViewController::BindPartsPurchases() {
  if (!_shopConfig) return;
  const auto& packs = _shopConfig->PartsPurchases();
  // Only the packs the configuration holds are bound; a missing one leaves its card as the
  // document has it (the content check reports it).
  for (int index = 0; index < ShopConfig::PartsPurchaseCount && index < static_cast<int>(packs.size());
       ++index)
    _elements->UpdatePartsPurchase(index, *packs[index]);
}

void ShopViewController::BindSkipAds() {
  bool skipAllAds = false;
  // An unknown purchase state changes nothing, so the offer is not hidden or brought back by
  // mistake.
  if (!State().FindPlayerSkipAllAds(skipAllAds)) return;
  ShopViewElements& e = *_elements;
  for (auto* element : {e.SkipAdsGroup.get(), e.SkipAllAdsGroup.get(), e.SkipAdsHeader.get()})
    SetShown(*element, !skipAllAds);
}

// Gives the first-header class to exactly one of the four headers and takes it from the others.
// The order of preference is lootbox, rewards, daily deals, coins: with the lootbox locked, no
// chests and the daily shop locked, the coins header gets it. The choice is made from the profile
// and not from what is displayed, so it does not depend on the sections having been bound before.
void ShopViewController::BindFirstHeader() {
  ShopViewElements& e = *_elements;
  pb::VisualElement* headers[] = {e.LootboxHeader.get(), e.RewardsHeader.get(), e.DailyDealsHeader.get(),
                                  e.CoinsHeader.get()};
  int64_t chests = 0;
  pb::VisualElement* first = e.DailyDealsHeader.get();
  if (!LootboxLocked())
    first = e.LootboxHeader.get();
  else if (State().FindPlayerChests(chests) && chests > 0)
    first = e.RewardsHeader.get();
  else if (DailyShopLocked())
    first = e.CoinsHeader.get();
  for (auto* header : headers) header->EnableClass(ShopViewElements::headerFirstClass, header == first);
}

void ShopViewController::OnStarterPackAvailabilityChanged() {
  BindPackButtons();
}

void ShopViewController::OnStarterPackExpirationChanged() {
  auto* helper = _starterPackHelper.Get();
  if (!helper) return;
  _elements->ExpiresLabel->SetText(
      FormatRemainingTime(helper->RemainingHours(), helper->RemainingMinutes(), helper->RemainingSeconds()));
}

void ShopViewController::BindPackButtons() {
  ShopViewElements& e = *_elements;
  auto* helper = _starterPackHelper.Get();
  // Without the helper the starter pack counts as unavailable, and its button and countdown are
  // hidden.
  const bool starter = helper && helper->StarterPackAvailable();
  SetShown(*e.StarterPack.Button, starter);
  SetShown(*e.Expires, starter);

  bool frio = false, taren = false;
  int64_t level = 0;
  std::shared_ptr<const LevelConfig> current;
  std::shared_ptr<const StageConfig> stage;
  // If the packs, the level or the current story stage cannot be found, the two planet buttons
  // stay as they are; the starter pack has been settled above.
  if (!State().FindChapterPacks(frio, taren) || !State().FindPlayerLevel(level) || !_storyConfig ||
      !_storyConfig->FindCurrentLevel(static_cast<int>(level), current, stage) || !current)
    return;
  // A planet pack yields to the starter pack and also needs the player to be on its planet. The
  // current level has one planet, so at most one of the two buttons is shown.
  const bool showFrio =
      !starter && frio && level >= Locking().FrioPackUnlockLevel && current->Planet == PlanetName::Frio;
  const bool showTaren =
      !starter && taren && level >= Locking().TarenPackUnlockLevel && current->Planet == PlanetName::Taren;
  SetShown(*e.FrioPack.Button, showFrio);
  SetShown(*e.TarenPack.Button, showTaren);
}

// ---- daily shop ----

void ShopViewController::BindDailyShop(bool locked, bool force) {
  // While the old cards fade out, a profile update must not redraw them under the animation. The
  // rebind coroutine passes force for its own call.
  if (_preventDailyShopBinding && !force) return;
  ShopViewElements& e = *_elements;
  pb::VisualElement* sections[] = {e.DailyDealsHeader.get(), e.DailyDealsGroup.get(), e.AdShopGroup.get(),
                                   e.DailyShopRefresh.get()};
  for (auto* section : sections) SetShown(*section, !locked);
  // Leaving here keeps the stored rotation untouched; it is updated only after the cards have
  // really been bound.
  if (locked) return;
  BindAdShopCoins();
  BindAdShopParts();
  BindAdShopMaterials();
  auto& state = State();
  for (int index = 0; index < DealCount; ++index) {
    std::shared_ptr<const DailyMaterialItemDTO> deal;
    std::shared_ptr<const InventoryItemDTO> record;
    std::shared_ptr<const InventoryItem> item;
    // A deal missing its record or its configuration is skipped alone; its card keeps what it
    // showed and the remaining deals are still bound.
    if (!state.FindDailyShopItem(index, deal) || !deal || !state.FindInventoryItem(deal->Type, record) ||
        !_inventoryConfig || !_inventoryConfig->FindItem(deal->Type, item))
      continue;
    e.BindDailyItem(index, *deal, *item, *record, deal->Claimed);
    int64_t have = 0;
    if (!state.FindMaterials(item->Type, have)) continue;
    if (auto* freeBadge = e.GetDailyFreeBadge(index)) SetShown(*freeBadge, deal->Cost == 0 && !deal->Claimed);
    if (auto* rankUpBadge = e.GetDailyRankUpBadge(index)) {
      // The badge appears only when this very purchase makes the rank-up possible. If a rank needs
      // 10 materials, owning 8 with a deal of 3 shows it, while owning 10 does not, because the
      // player can rank up already. Free deals never get it, so it does not appear beside the free
      // badge.
      const bool rankUp = !deal->Claimed && deal->Cost != 0 &&
                          InventoryItem::CanRankUp(record->Rank, have + deal->Quantity) &&
                          !InventoryItem::CanRankUp(record->Rank, have);
      SetShown(*rankUpBadge, rankUp);
    }
  }
  BindDailyShopBadges();
  int rotation = -1;
  // BindView compares the next profile update with this number to choose between the card swap and
  // a plain bind.
  _dailyShopRotation = state.FindDailyShopRotation(rotation) ? rotation : -1;
}

void ShopViewController::BindDailyShopAnimated() {
  // A swap in progress needs no second one: it reads the profile when it binds, so it picks up
  // newer data by itself. Once the flag is down again, a swap still in its closing wait is stopped
  // and replaced.
  if (_preventDailyShopBinding) return;
  if (_dailyShopRebind) StopCoroutine(_dailyShopRebind);
  _dailyShopRebind = StartCoroutine(DailyShopRebind());
}

// Swaps the cards in two steps: the old ones fade out, then the container is put one full width to
// the right, filled with the new deals and brought back to its place. The step classes mark the
// two phases.
pb::StepList ShopViewController::DailyShopRebind() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnShopRotateDailyShop();
  _preventDailyShopBinding = true;
  pb::VisualElement& container = *_elements->DailyShopAnimationContainer;
  container.RemoveClass(ShopViewElements::step2Class);
  container.AddClass(ShopViewElements::step1Class);
  // The class gets a frame to itself before the opacity changes, so that its styling is in force
  // for the fade. The second step waits a frame for the same reason.
  co_await pb::NextFrame();
  container.SetOpacity(0);
  co_await pb::WaitForSeconds(_dailyShopFadeDuration);
  container.SetTranslatePercent(100, 0);
  container.RemoveClass(ShopViewElements::step1Class);
  container.AddClass(ShopViewElements::step2Class);
  co_await pb::NextFrame();
  _preventDailyShopBinding = false;
  // Bound while still transparent, so the change of content is not seen. The flag is lowered just
  // before, which lets later profile updates bind the cards again during the slide.
  BindDailyShop(false, true);
  container.SetOpacity(1);
  container.SetTranslatePercent(0, 0);
  co_await pb::WaitForSeconds(_dailyShopSlideDuration);
}

void ShopViewController::BindDailyShopRefresh() {
  int rotation = -1;
  if (!State().FindDailyShopRotation(rotation)) return;
  _elements->RefreshCost->SetText(
      pb::Format::N0(static_cast<int64_t>(ShopConfig::GetDailyShopRotationCost(rotation))));
}

void ShopViewController::OnDailyShopRotationChanged() {
  BindDailyShopRotationDate();
}

void ShopViewController::BindDailyShopRotationDate() {
  auto* helper = _dailyShopHelper.Get();
  ShopViewElements& e = *_elements;
  const int h = helper->RemainingHours(), m = helper->RemainingMinutes(), s = helper->RemainingSeconds();
  // This flag also decides what a tap on the re-roll button does: at 0, 0, 0 the label reads
  // "NOW", the price is hidden and OnRefreshDailyShop sends no paid re-roll.
  _dailyShopExpired = h == 0 && m == 0 && s == 0;
  e.RefreshDate->SetText(_dailyShopExpired ? std::string("NOW") : FormatRemainingTime(h, m, s));
  SetShown(*e.CostSection, !_dailyShopExpired);
  // The bar's width is the elapsed share of the day: with 6 of 24 hours left it is scaled to 0.75.
  // During the refresh sequence the bar belongs to the animator, and scaling it here would break
  // that motion.
  if (!_animator->RefreshAnimating()) e.Progress->SetScale(pb::Vector2{helper->Progress(), 1});
}

// Serves both currency cards, which differ only in the item looked up, the elements and one price
// class. Each branch removes the other's classes first, because the same card is bound again and
// again as its claimed state changes.
void ShopViewController::BindAdCurrency(bool parts) {
  std::shared_ptr<const AdCurrencyItemDTO> item;
  if (!(parts ? State().FindAdShopParts(item) : State().FindAdShopCoins(item)) || !item) return;
  ShopViewElements::AdItem& e = parts ? _elements->AdParts : _elements->AdCoins;
  const char* kindClass = parts ? ShopViewElements::pricePartsClass : ShopViewElements::priceCoinsClass;
  e.Text->SetText(pb::Format::N0(static_cast<int64_t>(item->Quantity)));
  if (item->Claimed) {
    e.Price->RemoveClass(ShopViewElements::priceAdsClass);
    e.Price->RemoveClass(kindClass);
    e.Price->AddClass(ShopViewElements::priceClaimedClass);
    e.Amount->SetText("CLAIMED");
  } else {
    e.Price->RemoveClass(ShopViewElements::priceClaimedClass);
    e.Price->AddClass(ShopViewElements::priceAdsClass);
    e.Price->AddClass(kindClass);
    e.Amount->SetText("FREE");
  }
  // A claimed card keeps its place but no longer takes taps.
  e.Button->SetEnabled(!item->Claimed);
}

void ShopViewController::BindAdShopCoins() {
  BindAdCurrency(false);
}

void ShopViewController::BindAdShopParts() {
  BindAdCurrency(true);
}

void ShopViewController::BindAdShopMaterials() {
  std::shared_ptr<const AdMaterialItemDTO> offer;
  std::shared_ptr<const InventoryItemDTO> record;
  std::shared_ptr<const InventoryItem> item;
  if (!State().FindAdShopMaterials(offer) || !offer || !State().FindInventoryItem(offer->Type, record) ||
      !_inventoryConfig || !_inventoryConfig->FindItem(offer->Type, item))
    return;
  ShopViewElements::AdItem& e = _elements->AdMaterials;
  e.Text->SetText(pb::Format::Pattern("{0}X {1} MATERIAL", offer->Quantity, item->Title));
  e.Icon->SetBackgroundImage(item->Thumbnail);
  ShopViewElements::UpdateRarityClass(*e.Item, record->Rank);
  GlobalColors* colors = _elements->Colors();
  if (offer->Claimed) {
    e.Price->RemoveClass(ShopViewElements::priceAdsClass);
    e.Price->AddClass(ShopViewElements::priceClaimedClass);
    // White clears the rarity tint left from the time the item was open.
    e.Price->SetBackgroundImageTint(pb::Color{1, 1, 1, 1});
    e.Amount->SetText("CLAIMED");
  } else {
    e.Price->RemoveClass(ShopViewElements::priceClaimedClass);
    e.Price->AddClass(ShopViewElements::priceAdsClass);
    // The tint needs both the colour component and a known rarity class; lacking either, the price
    // keeps its present tint.
    if (colors && ShopViewElements::RarityClass(record->Rank))
      e.Price->SetBackgroundImageTint(colors->GetGradientRarityColor(record->Rank));
    e.Amount->SetText("FREE");
  }
  e.Button->SetEnabled(!offer->Claimed);
}

// The first three entries of AllBadges must be coins, parts and materials in that order, since
// they are addressed by index here.
void ShopViewController::BindDailyShopBadges() {
  std::shared_ptr<const AdCurrencyItemDTO> coins, parts;
  std::shared_ptr<const AdMaterialItemDTO> materials;
  auto& state = State();
  ShopViewElements& e = *_elements;
  if (state.FindAdShopCoins(coins) && coins) SetShown(*e.AllBadges[0], !coins->Claimed);
  if (state.FindAdShopParts(parts) && parts) SetShown(*e.AllBadges[1], !parts->Claimed);
  if (state.FindAdShopMaterials(materials) && materials) SetShown(*e.AllBadges[2], !materials->Claimed);
}

// ---- taps ----

void ShopViewController::OnBuyParts(int index) {
  Tap();
  if (!_shopConfig) return;
  const auto& packs = _shopConfig->PartsPurchases();
  // A card whose pack the configuration lacks was never bound: it sells nothing.
  if (index < 0 || index >= static_cast<int>(packs.size()) || index >= ShopConfig::PartsPurchaseCount) return;
  // Nothing is bought here: the listener receives the chosen pack and takes the purchase on.
  OnPurchaseSelected.Invoke(*packs[index]);
}

void ShopViewController::OnChestClick() {
  Tap();
  OnOpenChest.Invoke();
  int64_t chests = 0;
  // The event goes out even if the chest count is unknown; only the analytics call needs the
  // number.
  if (State().FindPlayerChests(chests)) PlayerAnalytics::Instance().ClaimChest(chests);
}

void ShopViewController::OnStarterPackClick() {
  Tap();
  OnOpenStarterPack.Invoke();
}

void ShopViewController::OnFrioPackClick() {
  Tap();
  OnOpenFrioPack.Invoke();
}

void ShopViewController::OnTarenPackClick() {
  Tap();
  OnOpenTarenPack.Invoke();
}

void ShopViewController::OnBuySkipAllAds() {
  Tap();
  OnOpenSkipAllAds.Invoke();
}

// True from sending a re-roll until its command is removed, and while the cards are being swapped.
// A claim in that time could hit a deal the player no longer sees. An id of -1 means no re-roll is
// under way.
bool ShopViewController::DailyShopBusy() const {
  return _currentRefreshCommand >= 0 || _preventDailyShopBinding;
}

void ShopViewController::OnBuyMaterials(int index) {
  if (DailyShopBusy()) return;
  Tap();
  std::shared_ptr<const DailyMaterialItemDTO> found;
  // The deal is looked up at the tap and not taken from the last binding, so one claimed in the
  // meantime is refused.
  if (index < 0 || !State().FindDailyShopItem(index, found) || !found || found->Claimed) return;
  const DailyMaterialItemDTO deal = *found;  // the local claim changes the cached record
  // A priced deal is handed to the listeners with its index; only a deal that costs nothing is
  // claimed directly below.
  if (deal.Cost > 0) {
    OnDailyShopItemSelected.Invoke(deal, index);
    return;
  }
  auto* receiver = PlayerCommandReceiver::Instance();
  if (!receiver) return;
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnShopPurchaseMaterials();
  receiver->ClaimDaily(deal);
  PlayerAnalytics::Instance().ClaimMaterials(deal.Type, deal.Quantity, deal.Cost);
  OnMaterialPurchased.Invoke(deal.Type, deal.Quantity);
  OnClaimFromDailyShop.Invoke();
}

// An item counts as open only if the profile holds it and it is unclaimed. OnAdClick asks before
// showing an ad, and Grant asks again before claiming.
bool ShopViewController::AdItemOpen(AdItemKind kind) const {
  std::shared_ptr<const AdCurrencyItemDTO> currency;
  std::shared_ptr<const AdMaterialItemDTO> materials;
  switch (kind) {
    case AdItemKind::Coins:
      return State().FindAdShopCoins(currency) && currency && !currency->Claimed;
    case AdItemKind::Parts:
      return State().FindAdShopParts(currency) && currency && !currency->Claimed;
    case AdItemKind::Materials:
      return State().FindAdShopMaterials(materials) && materials && !materials->Claimed;
  }
  return false;
}

void ShopViewController::OnAdClick(AdItemKind kind) {
  if (DailyShopBusy()) return;
  // One ad at a time: a second tap while one is on its way would claim the item twice.
  AdPresenter& ads = AdPresenter::Instance();
  if (_adPending || ads.RewardedVideoPlaying()) return;
  if (!AdItemOpen(kind)) return;
  // A player who skips ads gets the item at once, with no pending state to clear.
  if (ads.SkipAd()) {
    Grant(kind);
    return;
  }
  // Raised before the ad is requested, because the answer may come within the call. Set
  // afterwards, it would overwrite the reset and block every later ad tap.
  _adPending = true;
  // The callback can outlive the shop. The weak pointer tells it so without touching this, which
  // would no longer be valid.
  std::weak_ptr<bool> alive = _alive;
  // No ad to show grants the item anyway (the second argument).
  ads.ShowRewardedAd(
      [this, alive, kind](bool rewarded) {
        if (alive.expired()) return;  // the shop is gone: its scene's receiver with it
        _adPending = false;
        // An ad that earns no reward only clears the pending state, so the player can try again.
        if (rewarded) Grant(kind);
      },
      true, RewardedVideoRequestSource::DailyShop);
}

void ShopViewController::Grant(AdItemKind kind) {
  // The profile may have changed while the ad played (the cloud's answer, another grant).
  if (!AdItemOpen(kind)) return;
  auto* receiver = PlayerCommandReceiver::Instance();
  if (!receiver) return;
  switch (kind) {
    case AdItemKind::Coins:
      // The particles start from the tapped card's button and are optional; the claim is sent with
      // or without them.
      if (auto* particles = _particlesController.Get()) particles->PlayCoins(_elements->AdCoins.Button.get());
      receiver->ClaimAdCoins();
      break;
    case AdItemKind::Parts:
      if (auto* particles = _particlesController.Get()) particles->PlayParts(_elements->AdParts.Button.get());
      receiver->ClaimAdParts();
      break;
    case AdItemKind::Materials: {
      receiver->ClaimAdMaterials();
      std::shared_ptr<const AdMaterialItemDTO> offer;
      if (State().FindAdShopMaterials(offer) && offer)
        OnMaterialPurchased.Invoke(offer->Type, offer->Quantity);
      break;
    }
  }
  // Reached only after a claim was sent: a closed item or an absent receiver returns earlier and
  // raises no event.
  OnClaimFromAdShop.Invoke();
}

// This and the two methods below go around the ad and the busy checks, but Grant still refuses an
// item that is already claimed.
void ShopViewController::GrantAdCoins() {
  Grant(AdItemKind::Coins);
}

void ShopViewController::GrantAdParts() {
  Grant(AdItemKind::Parts);
}

void ShopViewController::GrantAdMaterials() {
  Grant(AdItemKind::Materials);
}

void ShopViewController::OnAdCoinsClick() {
  OnAdClick(AdItemKind::Coins);
}

void ShopViewController::OnAdPartsClick() {
  OnAdClick(AdItemKind::Parts);
}

void ShopViewController::OnAdMaterialsClick() {
  OnAdClick(AdItemKind::Materials);
}

void ShopViewController::OnRefreshDailyShop() {
  Tap();
  // Once the period has run out, the tap asks for the expired timer to be handled instead of
  // buying a re-roll, so neither the balance nor the price is looked at.
  if (_dailyShopExpired) {
    if (auto* batch = PlayerCommandBatch::Instance()) batch->ExpireRefreshTimer();
    return;
  }
  int64_t coins = 0;
  int rotation = -1;
  if (!FindCoins(coins) || !State().FindDailyShopRotation(rotation)) return;
  const int cost = ShopConfig::GetDailyShopRotationCost(rotation);
  // Having exactly the price is enough. This test comes before the busy check, so the alert can
  // show even while an earlier re-roll is running.
  if (coins < cost) {
    if (auto* alert = _alertCoinsController.Get()) alert->Show(coins, cost);
    return;
  }
  // The animation can outlast the command: after the confirmation the bar still needs 0.5 + 1 s
  // with the default durations. A new re-roll has to wait for both.
  if (_currentRefreshCommand >= 0 || _animator->RefreshAnimating()) return;
  auto* receiver = PlayerCommandReceiver::Instance();
  if (!receiver) return;
  // The id is kept to recognise this command's removal later. The loading flag holds the refresh
  // sequence at its full bar until then.
  _currentRefreshCommand = receiver->RotateDailyShop(cost);
  _animator->RefreshLoading = true;
  _animator->StartRefreshAnimation();
  OnRotateDailyShop.Invoke();
}

void ShopViewController::OnCommandRemoved(int id) {
  // The event reports the removal of other commands as well; only the re-roll's own id ends the
  // loading. Clearing both values lets the arrows finish their turn, releases the waiting bar and
  // opens the daily deals to taps again once no swap is running.
  if (id != _currentRefreshCommand) return;
  _currentRefreshCommand = -1;
  _animator->RefreshLoading = false;
}

}  // namespace planetbot
