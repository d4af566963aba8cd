/*
 * Turns the player's power cores and pass record into the look of the reward track, and taps into
 * player commands. Start builds the rows from the config; BindView, run again on data updates,
 * derives the reached tier and passes it to the header, the unlock row, the cards and the bonus.
 * Tiers are zero-based here, and row i shows config tier i. The claim and unlock handlers read the
 * player state afresh before they send a command. Update eases the scroll towards _autoScrollTier,
 * which the first Show and a tier purchase set, and LateUpdate shifts the header with the scroll.
 */
#include "menu/BattlePassViewController.h"

#include <algorithm>
#include <cmath>

#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/profile/PlayerStateManager.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "hud/ParticlesController.h"
#include "menu/BattlePassViewAnimator.h"
#include "menu/MainMenuController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "rules/economy/EconomyHelper.h"
#include "rules/profile/BattlePassDTO.h"

namespace planetbot {

PB_REGISTER_COMPONENT(BattlePassViewController);

namespace {

constexpr const char* TierLocked = "battle-pass-scroll-tier--locked";
constexpr const char* FreeLocked = "battle-pass-item--free-locked";
constexpr const char* PremiumLocked = "battle-pass-item--premium-locked";
constexpr const char* ItemClaimed = "battle-pass-item--claimed";
constexpr const char* ItemLocked = "battle-pass-item--locked";
constexpr const char* ItemBadge = "battle-pass-item--badge";
constexpr const char* CounterCompleted = "battle-pass-core-counter--completed";
constexpr const char* BonusBadge = "battle-pass-bonus--badge";
constexpr const char* BonusClaimed = "battle-pass-bonus--claimed";

void Play(void (AudioFeedbackEvents::*sound)()) {
  if (auto* audio = AudioFeedbackEvents::Instance()) (audio->*sound)();
}

void ShowElement(pb::VisualElement& element, bool shown) {
  element.SetDisplay(shown ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
}

bool Holds(const std::vector<int32_t>& tiers, int tier) {
  return std::find(tiers.begin(), tiers.end(), tier) != tiers.end();
}

}  // namespace

// The menu, the particles and the animator are optional and are tested for null where they are
// used; the elements are required. The check relies on the elements component's Awake having run
// already, because RootElement is set there as the last step.
void BattlePassViewController::Awake() {
  _mainMenuController = GetGameObject().GetComponentInParent<MainMenuController>(true);
  _particles = GetGameObject().GetComponentInParent<ParticlesController>(true);
  _elements = GetGameObject().GetComponent<BattlePassViewElements>();
  _animator = GetGameObject().GetComponent<BattlePassViewAnimator>();
  if (!_elements.Get() || !_elements->RootElement)
    throw pb::InvalidOperationError("The reward track needs its elements on the same object.");
}

void BattlePassViewController::Start() {
  _hidden = true;
  _elements->View->SetDisplay(pb::DisplayStyle::None);
  if (auto* animator = _animator.Get()) animator->AnimateView = false;
  // Rows must exist before BindView, which walks them. If the player data is not there yet,
  // BindView returns early and the next data update fills the view.
  BuildRows();
  BindView();
}

void BattlePassViewController::OnEnable() {
  _dataUpdated = PlayerStateManager::OnDataUpdated.Subscribe([this] { BindView(); });
}

void BattlePassViewController::OnDisable() {
  _dataUpdated.Reset();
}

// Falls back to one shared empty config, so callers can read Tiers and MaxTier without a null
// test. The static keeps the returned reference valid after the call.
const BattlePassConfig& BattlePassViewController::Config() const {
  static const BattlePassConfig noTiers;
  return _config ? *_config : noTiers;
}

// Returns the zero-based tier reached. `remaining` receives the cores already collected towards
// the next tier, not those still missing: the header shows it over the unlock cost, and the unlock
// price is worked out from the cost minus it. The upper clamp keeps the cast to int in range.
int BattlePassViewController::CurrentTier(int64_t powerCores, int& remaining) const {
  // Read as the cloud reads it: a negative balance has reached no tier.
  const int cores = static_cast<int>(std::clamp<int64_t>(powerCores, 0, INT32_MAX));
  return EconomyHelper::CalculateBattlePassTier(cores, Config().MaxTier(), remaining);
}

// Clears first, so building again replaces the rows instead of appending a second set.
void BattlePassViewController::BuildRows() {
  BattlePassViewElements& e = *_elements;
  e.ClearTiers();
  const auto& tiers = Config().Tiers;
  const int count = static_cast<int>(tiers.size());
  for (int i = 0; i < count; ++i) e.AddTier(tiers[i], i, count);
}

// Leaves the view as it was when the balance or the pass is unavailable, rather than showing
// zeros. The shared pointer keeps this pass record alive until binding ends.
void BattlePassViewController::BindView() {
  int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  std::shared_ptr<const BattlePassDTO> pass;
  PlayerStateManager& state = PlayerStateManager::Instance();
  if (!state.FindPlayerBalance(coins, parts, skipAds, powerCores) || !state.FindBattlePass(pass) || !pass)
    return;
  BattlePassViewElements& e = *_elements;

  const bool premium = pass->Premium;
  ShowElement(*e.FooterRightPremium, premium);
  ShowElement(*e.SafeAreaRightPremium, premium);
  for (auto* part :
       {e.FooterMid.get(), e.FooterRightFree.get(), e.SafeAreaMid.get(), e.SafeAreaRightFree.get()})
    ShowElement(*part, !premium);
  if (auto* animator = _animator.Get()) animator->AnimatePremium = premium;

  int remaining = 0;
  const int reached = CurrentTier(powerCores, remaining);
  const int unit = EconomyHelper::BattlePassTierUnlockCost();
  // Labels count from one while `reached` counts from zero: with reached at 4 the bar runs from
  // "5" to "6".
  e.PrevTierLabel->SetText(std::to_string(reached + 1));
  e.NextTierLabel->SetText(std::to_string(reached + 2));
  const bool completed = reached >= Config().MaxTier();
  if (!completed) {
    e.CoreCounterLabel->SetText(pb::Format::Pattern("{0}/{1} CORES", remaining, unit));
    e.CoreCounter->RemoveClass(CounterCompleted);
  } else {
    e.CoreCounterLabel->SetText("PATH COMPLETED");
    e.CoreCounter->AddClass(CounterCompleted);
  }
  ShowElement(*e.Progress, !completed);
  ShowElement(*e.PrevTierLabel, !completed);
  ShowElement(*e.NextTierLabel, !completed);
  // The casts matter, since dividing the integers would give 0 for a part-filled tier. With a cost
  // of 30 and 12 cores collected the bar is scaled to 0.4 of its width.
  e.Progress->SetScale(pb::Vector2{static_cast<float>(remaining) / static_cast<float>(unit), 1.0f});

  ShowElement(*e.UnlockRow, PlaceUnlockRow(reached));
  for (size_t i = 0; i < e.Rows.size(); ++i) BindRow(e.Rows[i], static_cast<int>(i), reached, *pass);
  BindBonus(reached, *pass);
}

// Finds the current tier's row by counting children without the unlock row, because that row sits
// among them and shifts their indexes. With rows R0 to R3 followed by the unlock row U and reached
// at 2, the order becomes R0 R1 R2 U R3 and the result is true. When no row has the index
// `reached`, nothing moves and the caller hides the unlock row.
bool BattlePassViewController::PlaceUnlockRow(int reached) {
  BattlePassViewElements& e = *_elements;
  pb::VisualElement& container = *e.RowContainer;
  const auto& children = container.Children();
  int counted = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i] == e.UnlockRow) continue;
    if (counted++ != reached) continue;
    // Already right after the current tier's row: nothing to move.
    if (i + 1 >= children.size() || children[i + 1] != e.UnlockRow) {
      // Holds the target by its own pointer, because `children` refers to the container's live
      // list and the removal changes it. The index is looked up after the removal for the same
      // reason: taking out an unlock row that stood before the target moves the target down by
      // one.
      const std::shared_ptr<pb::VisualElement> target = children[i];
      container.Remove(*e.UnlockRow);
      container.Insert(container.IndexOf(*target) + 1, e.UnlockRow);
    }
    // Of the children one is the unlock row, and the last tier's index is one less than the row
    // count. Five children mean last index 3, so reached at 2 still has a tier after it and 3 does
    // not.
    return reached < container.ChildCount() - 2;
  }
  return false;
}

void BattlePassViewController::BindRow(const BattlePassRow& row, int tier, int reached,
                                       const BattlePassDTO& pass) {
  // Null when a config set after the rows were built has fewer tiers than there are rows; such a
  // row is shown without a colour.
  const BattlePassTierConfig* config =
      tier < static_cast<int>(Config().Tiers.size()) ? &Config().Tiers[tier] : nullptr;
  const bool isReached = tier <= reached;
  row.TierLabel->EnableClass(TierLocked, !isReached);
  ShowElement(*row.Line, isReached);
  // Each class is set to its final state once, so a row whose state stays is not restyled.
  auto bind = [&](pb::Button& card, bool claimed, const char* lockedClass, BattlePassItemColor color,
                  bool badge) {
    // The one condition behind the card's look. With reached at 5, an unclaimed tier 3 is enabled
    // and coloured; once claimed it is disabled, loses its colour and carries both the locked and
    // the claimed class. Tier 6 carries the locked class alone, even if it is listed as claimed.
    const bool open = isReached && !claimed;
    card.SetEnabled(open);
    if (open && config)
      _elements->SetColor(card, color);
    else
      _elements->RemoveColor(card);
    card.EnableClass(lockedClass, !open);
    card.EnableClass(ItemClaimed, isReached && claimed);
    card.EnableClass(ItemBadge, open && badge);
  };
  bind(*row.Free.Button, Holds(pass.FreeClaimed, tier), FreeLocked,
       config ? config->FreeColor : BattlePassItemColor::Grey, true);
  // Without the pass a reached premium card stays enabled: its tap offers the pass.
  bind(*row.Premium.Button, Holds(pass.PremiumClaimed, tier), PremiumLocked,
       config ? config->PremiumColor : BattlePassItemColor::Grey, pass.Premium);
  row.Premium.Button->EnableClass(ItemLocked, !pass.Premium);
}

// Chooses one of three states: last tier not reached, bonus claimed, bonus open. Each branch
// writes the button, both classes, the animator flag and the text, so an update can go from any
// state to any other without leftovers. A new state has to set all of them too.
void BattlePassViewController::BindBonus(int reached, const BattlePassDTO& pass) {
  BattlePassViewElements& e = *_elements;
  BattlePassViewAnimator* animator = _animator.Get();
  // A track without tiers has no last tier to reach.
  const bool lastReached = !Config().Tiers.empty() && reached >= Config().MaxTier();
  if (!lastReached) {
    e.BonusItem->SetEnabled(false);
    e.BonusItem->RemoveClass(BonusBadge);
    e.BonusItem->RemoveClass(BonusClaimed);
    if (animator) animator->AnimateBonus = false;
    e.BonusDescription->SetText(
        "Finish the free tier and get 50 extra coins \u2014 the Power Pass unlocks 300.");
  } else if (pass.BonusClaimed) {
    e.BonusItem->SetEnabled(false);
    e.BonusItem->RemoveClass(BonusBadge);
    e.BonusItem->AddClass(BonusClaimed);
    if (animator) animator->AnimateBonus = false;
    e.BonusDescription->SetText("Reward claimed");
  } else {
    e.BonusItem->SetEnabled(true);
    e.BonusItem->AddClass(BonusBadge);
    e.BonusItem->RemoveClass(BonusClaimed);
    if (animator) animator->AnimateBonus = true;
    e.BonusDescription->SetText("You did it! Claim 50 coins with the free tier or 300 with the Power Pass.");
  }
}

void BattlePassViewController::Show() {
  // The guard keeps ShowFullScreen and HideFullScreen paired, since a repeated Show or Hide does
  // nothing.
  if (!_hidden) return;
  _hidden = false;
  _elements->View->SetDisplay(pb::DisplayStyle::Flex);
  if (auto* menu = _mainMenuController.Get()) menu->ShowFullScreen(true);
  if (auto* animator = _animator.Get()) animator->AnimateView = true;
  StartFirstShowScroll();
}

void BattlePassViewController::Hide() {
  if (_hidden) return;
  _hidden = true;
  _elements->View->SetDisplay(pb::DisplayStyle::None);
  if (auto* menu = _mainMenuController.Get()) menu->HideFullScreen();
  if (auto* animator = _animator.Get()) animator->AnimateView = false;
}

// Chooses the row to bring into view the first time the track opens; later shows keep the scroll
// position. It just records the tier, and Update does the scrolling.
void BattlePassViewController::StartFirstShowScroll() {
  if (!_firstShow) return;
  _firstShow = false;
  int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  std::shared_ptr<const BattlePassDTO> pass;
  PlayerStateManager& state = PlayerStateManager::Instance();
  if (!state.FindPlayerBalance(coins, parts, skipAds, powerCores) || !state.FindBattlePass(pass) || !pass)
    return;
  int remaining = 0;
  const int reached = CurrentTier(powerCores, remaining);
  // The first tier with something left to claim, at most the current one.
  int tier = 0;
  // Skips tiers whose rewards are all taken; premium rewards count only when the player has the
  // pass. With reached at 4 and free tiers 0 to 2 claimed, this stops at 3 without the pass. With
  // the pass and premium tier 0 alone claimed, it stops at 1. If everything is claimed it ends at
  // the current tier.
  while (tier < reached && Holds(pass->FreeClaimed, tier) &&
         (!pass->Premium || Holds(pass->PremiumClaimed, tier)))
    ++tier;
  // The loop does not carry `tier` past `reached`, so this matters when `reached` is below zero:
  // the negative value is passed on and Update takes it as no scroll.
  _autoScrollTier = std::min(tier, reached);
}

bool BattlePassViewController::GetScrollOffset(int tier, float& offset) const {
  const BattlePassViewElements& e = *_elements;
  if (tier < 0 || tier >= static_cast<int>(e.Rows.size())) return false;
  const pb::VisualElement& row = *e.Rows[tier].Row;
  const float viewportHeight = e.ScrollView->Viewport().WorldBound().Height;
  const float contentHeight = e.ScrollView->ContentContainer().Layout().Height;
  if (e.ScrollView->Viewport().Layout().Height <= 0 || contentHeight <= 0) return false;
  // The row's centre in content space minus half the viewport. A row at 900 with height 200, in a
  // container at 100 and a viewport of 600, gives 900 + 100 + 100 - 300 = 800. A row at 0 gives
  // -100, which the clamp turns into 0.
  const float target =
      row.Layout().Y + row.Layout().Height / 2 + e.RowContainer->Layout().Y - viewportHeight / 2;
  // The inner max keeps the upper bound from going below the lower one when the content is shorter
  // than the viewport; std::clamp is undefined for such a range.
  offset = std::clamp(target, 0.0f, std::max(0.0f, contentHeight - viewportHeight));
  return true;
}

void BattlePassViewController::Update() {
  if (_autoScrollTier < 0) return;
  if (_autoScrollTier >= static_cast<int>(_elements->Rows.size())) {
    _autoScrollTier = -1;  // no such row: nothing to scroll to
    return;
  }
  float target = 0;
  // The request stays pending, so a scroll asked for before layout starts once sizes are known.
  if (!GetScrollOffset(_autoScrollTier, target)) return;  // not laid out yet
  pb::ScrollView& scroll = *_elements->ScrollView;
  const pb::Vector2 current = scroll.GetScrollOffset();
  // Each step covers a fraction of the distance left and may never land exactly, so being within
  // one unit counts as arrived and ends the request.
  if (std::abs(current.y - target) <= 1) {
    _autoScrollTier = -1;
    return;
  }
  // At speed 10, a frame of 0.016 s covers 0.16 of the remaining distance, or 16 units out of 100.
  // The clamp to 1 makes a long frame land on the target instead of overshooting it.
  const float step = std::clamp(pb::Time::DeltaTime() * _snappingSpeed, 0.0f, 1.0f);
  scroll.SetScrollOffset({current.x, current.y + (target - current.y) * step});
}

void BattlePassViewController::LateUpdate() {
  // The header follows the scroll up to the limit and then stays: with a limit of 320, an offset
  // of 500 moves it by 320. A negative offset leaves it in place.
  const float y = std::clamp(_elements->ScrollView->GetScrollOffset().y, 0.0f, _maxHeaderScrollOffset);
  // Avoids writing the style again while the offset is unchanged. The tolerance grows with the
  // value, to 0.003 at 300.
  if (std::abs(y - _headerOffset) <= 1e-5f * std::max(1.0f, std::abs(y))) return;
  _headerOffset = y;
  _elements->Header->SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(-y));
}

void BattlePassViewController::OnCloseClick() {
  Play(&AudioFeedbackEvents::OnGeneralButtonTap);
  Hide();
}

void BattlePassViewController::OnPurchaseClick() {
  Play(&AudioFeedbackEvents::OnGeneralButtonTap);
  OnPurchaseBattlePass.Invoke();
}

void BattlePassViewController::OnInfoClick() {
  if (auto* alert = _alertLockedController.Get()) alert->ShowPowerCoreExplainer();
}

// Only opens the alert with the balance and the price; the purchase is made in OnUnlockTier. At a
// cost of 30 with 12 cores collected, the price is that of the missing 18.
void BattlePassViewController::OnUnlockClick() {
  int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  if (!PlayerStateManager::Instance().FindPlayerBalance(coins, parts, skipAds, powerCores)) return;
  int remaining = 0;
  CurrentTier(powerCores, remaining);
  const int price =
      EconomyHelper::GetPowerCoresCostInCoins(EconomyHelper::BattlePassTierUnlockCost() - remaining);
  if (auto* alert = _alertUnlockTierController.Get()) alert->Show(coins, price);
}

void BattlePassViewController::OnUnlockTier() {
  int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  if (!PlayerStateManager::Instance().FindPlayerBalance(coins, parts, skipAds, powerCores)) return;
  int remaining = 0;
  // Tier and price are worked out again instead of being taken from the alert, since cores may
  // have arrived while it was open.
  const int reached = CurrentTier(powerCores, remaining);
  // Past the last tier there is nothing to unlock.
  if (reached >= Config().MaxTier()) return;
  const int extra = EconomyHelper::BattlePassTierUnlockCost() - remaining;
  const int price = EconomyHelper::GetPowerCoresCostInCoins(extra);
  // The balance may have changed since the alert opened: short of coins, the alert says so.
  if (coins < price) {
    if (auto* alert = _alertUnlockTierController.Get()) alert->Show(coins, price);
    return;
  }
  // The command carries the zero-based index of the tier being bought, the cores to add and their
  // price in coins.
  if (auto* receiver = PlayerCommandReceiver::Instance()) receiver->UnlockTier(reached + 1, extra, price);
  // Set at once, without waiting for the profile update. Update discards the request if there is
  // no such row.
  _autoScrollTier = reached + 1;
}

void BattlePassViewController::OnOpenShop() {
  Hide();
}

void BattlePassViewController::OnClaimReward(int tier, bool premium) {
  Play(&AudioFeedbackEvents::OnGeneralButtonTap);
  PlayerStateManager& state = PlayerStateManager::Instance();
  std::shared_ptr<const BattlePassDTO> pass;
  if (!state.FindBattlePass(pass) || !pass) return;
  // Comes before the tier checks, so a tap on a premium card without the pass leads to the pass
  // offer and never to a claim.
  if (premium && !pass->Premium) {
    OnPurchaseBattlePass.Invoke();
    return;
  }
  // The cards' look is not trusted: only a reached, unclaimed reward is sent.
  int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  state.FindPlayerBalance(coins, parts, skipAds, powerCores);
  int remaining = 0;
  const int reached = CurrentTier(powerCores, remaining);
  const auto& tiers = Config().Tiers;
  // The bounds tests must precede the use of tiers[tier] below, as the index comes from a row's
  // name and the config can differ from the rows. A refused tap rebinds the view, so the card
  // shows the current state again.
  if (tier < 0 || tier >= static_cast<int>(tiers.size()) || tier > reached ||
      Holds(premium ? pass->PremiumClaimed : pass->FreeClaimed, tier)) {
    BindView();
    return;
  }
  const BattlePassTierConfig& config = tiers[tier];
  std::vector<BattlePassRewardConfig> rewards;
  if (premium)
    rewards = {config.PremiumReward1, config.PremiumReward2};
  else
    rewards = {config.FreeReward};
  // Feedback plays as the command is sent and does not wait for its outcome.
  PlayClaimFeedback(tier, premium, rewards);
  if (auto* receiver = PlayerCommandReceiver::Instance()) receiver->ClaimTier(tier, premium, rewards);
}

void BattlePassViewController::PlayClaimFeedback(int tier, bool premium,
                                                 const std::vector<BattlePassRewardConfig>& rewards) {
  ParticlesController* particles = _particles.Get();
  bool materialShown = false;
  for (size_t k = 0; k < rewards.size(); ++k) {
    const BattlePassRewardConfig& reward = rewards[k];
    auto origin = _elements->FindOrigin(tier, premium, k >= 1);
    // Each `break` leaves the switch and not the loop, so a skipped reward does not stop the one
    // after it.
    switch (reward.RewardType) {
      case BattlePassRewardType::Coins:
        if (particles) particles->PlayCoins(origin.get());
        Play(&AudioFeedbackEvents::OnShopPurchaseMaterials);
        break;
      case BattlePassRewardType::Parts:
        if (particles) particles->PlayParts(origin.get());
        Play(&AudioFeedbackEvents::OnShopPurchaseMaterials);
        break;
      case BattlePassRewardType::Materials:
        // One card flies per claim: a second material reward shows nothing.
        if (materialShown || !reward.Material) break;
        materialShown = true;
        OnMaterialPurchased.Invoke(reward.Material->Type, reward.Amount, true);
        Play(&AudioFeedbackEvents::OnShopPurchaseMaterials);
        break;
      case BattlePassRewardType::None:
        break;
    }
  }
}

void BattlePassViewController::OnBonusClick() {
  Play(&AudioFeedbackEvents::OnGeneralButtonTap);
  PlayerStateManager& state = PlayerStateManager::Instance();
  std::shared_ptr<const BattlePassDTO> pass;
  if (!state.FindBattlePass(pass) || !pass) return;
  int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  state.FindPlayerBalance(coins, parts, skipAds, powerCores);
  int remaining = 0;
  const int reached = CurrentTier(powerCores, remaining);
  // The bonus waits for the last tier, is taken once, and a track without tiers has none.
  if (Config().Tiers.empty() || reached < Config().MaxTier() || pass->BonusClaimed) {
    BindView();
    return;
  }
  if (auto* particles = _particles.Get()) particles->PlayCoins(_elements->BonusItem.get());
  Play(&AudioFeedbackEvents::OnShopPurchaseMaterials);
  // Passes the pass flag and both amounts; the choice between them is not made here.
  if (auto* receiver = PlayerCommandReceiver::Instance())
    receiver->ClaimBonus(pass->Premium, Config().FreeBonusCoins, Config().PremiumBonusCoins);
}

}  // namespace planetbot
