/*
 * Binds one inventory item's profile record to the popup and sends its upgrades to the command
 * receiver. A click ends in ProcessUpgrade, which locks the buttons, starts the fill and sends the
 * command at once; Update waits for the fill, then unlocks, rebinds and starts the power count.
 * _finished says the command has returned and _confirmed that it did not throw, which carries the
 * outcome across those frames. Levels and balances are read from the profile each time they are
 * needed, not kept between steps.
 */
#include "menu/UpgradePopupController.h"

#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/profile/PlayerStateManager.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "hud/GlobalColors.h"
#include "menu/Alerts.h"
#include "menu/InventoryViewController.h"
#include "menu/OverlayController.h"
#include "menu/UpgradePopupAnimator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace planetbot {

PB_REGISTER_COMPONENT(UpgradePopupController);

namespace {

struct UpgradeState {
  std::shared_ptr<const InventoryItemDTO> Record;
  int64_t Coins = 0, Parts = 0;
};

// Gets the item's record and the balances together. On false, out may be half filled and must not
// be used. The last two counts are fetched only because the call takes all four.
bool ReadState(const InventoryItem& item, UpgradeState& out) {
  auto& state = PlayerStateManager::Instance();
  int64_t skipAds = 0, powerCores = 0;
  return state.FindInventoryItem(item.Type, out.Record) &&
         state.FindPlayerBalance(out.Coins, out.Parts, skipAds, powerCores);
}

}  // namespace

void UpgradePopupController::Awake() {
  _overlayController = GetGameObject().GetComponentInParent<OverlayController>(true);
  _globalColors = GlobalColors::Find(*this);
  _elements = GetGameObject().GetComponent<UpgradePopupElements>();
  _animator = GetGameObject().GetComponent<UpgradePopupAnimator>();
  // RootElement is filled in by the elements' own Awake, which therefore has to run before this
  // one. The methods below rely on this check and use both components without testing them.
  if (!_elements.Get() || !_elements->RootElement || !_animator.Get())
    throw pb::InvalidOperationError("The upgrade popup needs its elements and animator on the same object.");
}

void UpgradePopupController::OnEnable() {
  // The cloud's answer replaces the cached profile: an upgrade it refused comes back as the
  // old level, which an open popup shows at once. While an upgrade is sent and filling, the
  // popup keeps its figures: the fill's end rebinds.
  _dataUpdated = PlayerStateManager::OnDataUpdated.Subscribe([this] {
    if (!_sheet.Hidden() && _interactionsEnabled) BindView();
  });
}

void UpgradePopupController::OnDisable() {
  _dataUpdated = {};
}

void UpgradePopupController::Start() {
  _elements->Container->SetDisplay(pb::DisplayStyle::None);
}

void UpgradePopupController::OnItemSelected(std::shared_ptr<const InventoryItem> localItem) {
  _localItem = std::move(localItem);
  BindView();
  Show();
}

void UpgradePopupController::Show() {
  if (!_sheet.Show(*_elements->Container, _overlayController.Get())) return;
  _animator->AnimateView = true;
  _animator->AddProgressBarAnimation();
}

void UpgradePopupController::Hide() {
  if (!_sheet.Hide(*_elements->Container, _overlayController.Get())) return;
  _animator->AnimateView = false;
  // Closing also drops an upgrade that is still filling: with _finished cleared, Update displays
  // no result for it, though the command already sent stands. Clearing _upgradedOnce makes the
  // next opening start without the max-upgrade button.
  EnableInteractions(true);
  _finished = false;
  _confirmed = false;
  _upgradedOnce = false;
  _animator->RemoveProgressBarAnimation();
}

void UpgradePopupController::OnContainerTransitionEnd() {
  _sheet.OnTransitionEnd(*_elements->Container);
}

void UpgradePopupController::OnCloseClick() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
  Hide();
}

void UpgradePopupController::OnOverlayClicked() {
  // The overlay is not among the buttons EnableInteractions disables, so a tap on it during an
  // upgrade has to be turned away here.
  if (!_sheet.Hidden() && _interactionsEnabled) Hide();
}

void UpgradePopupController::EnableInteractions(bool enable) {
  _interactionsEnabled = enable;
  _elements->CloseButton->SetEnabled(enable);
  _elements->UpgradeButton->SetEnabled(enable);
  _elements->MaxUpgradeButton->SetEnabled(enable);
}

// For a coin payment: parts are short then, so BindView had left the button gray. The next
// BindView picks the colour from the balance again.
void UpgradePopupController::ForceGreenUpgradeButton() {
  _elements->UpgradeButton->AddClass(greenClass);
  _elements->UpgradeButton->RemoveClass(grayClass);
}

// Redraws the popup from the profile as it is now; with no item or no readable state the view
// keeps what it had. A level below the rank's maximum gets the cost and the next value, the
// maximum gets the warning and a disabled button.
void UpgradePopupController::BindView() {
  UpgradeState s;
  if (!_localItem || !ReadState(*_localItem, s)) return;
  const InventoryItem& item = *_localItem;
  UpgradePopupElements& e = *_elements;
  const int level = s.Record->Level;
  const int rank = s.Record->Rank;
  const int maxLevel = InventoryItem::GetMaxLevel(rank);
  const bool below = level < maxLevel;

  if (_globalColors) e.Icon->SetBackgroundImageTint(_globalColors->GetRarityColor(rank));
  e.Thumbnail->SetBackgroundImage(item.Thumbnail);
  e.TitleLabel->SetText(item.Title);
  e.RarityValue->SetText(InventoryItem::GetRarity(rank, true));
  e.StatLabel->SetText(item.GetStatLabel(false, true));
  e.StatValue1->SetText(std::to_string(item.GetStatValue(level, rank)));
  // The next level's value is asked for only where there is a next level; at the maximum the label
  // is hidden, so its old text does not matter.
  if (below) e.StatValue2->SetText(std::to_string(item.GetStatValue(level + 1, rank)));
  const pb::DisplayStyle secondDisplay = below ? pb::DisplayStyle::Flex : pb::DisplayStyle::None;
  e.StatValue2->SetDisplay(secondDisplay);
  e.StatArrow->SetDisplay(secondDisplay);

  e.ProgressLabel->SetText(pb::Format::Pattern("{0}/{1}", level, maxLevel));
  // Level 3 of 10 scales the bar to 0.3. Without the casts, integer division would give 0 for each
  // level below the maximum.
  e.Progress->SetScale(pb::Vector2{static_cast<float>(level) / static_cast<float>(maxLevel), 1});

  const int cost = InventoryItem::GetUpgradeCost(level);
  if (!below) {
    e.UpgradeButton->SetEnabled(false);
    _animator->ShowMaxUpgradeButton(false, false);
    e.UpgradeButton->RemoveClass(greenClass);
    e.UpgradeButton->RemoveClass(grayClass);
    e.UpgradeButton->AddClass(disabledClass);
  } else {
    // Takes the current lock rather than true, so a rebind during an upgrade does not unlock the
    // button.
    e.UpgradeButton->SetEnabled(_interactionsEnabled);
    e.UpgradeCostLabel->SetText(pb::Format::N0(static_cast<int64_t>(cost)));
    const bool affordable = s.Parts >= cost;
    // Gray still means clickable: that click is what opens the parts alert.
    e.UpgradeButton->AddClass(affordable ? greenClass : grayClass);
    e.UpgradeButton->RemoveClass(affordable ? grayClass : greenClass);
    e.UpgradeButton->RemoveClass(disabledClass);
    // Offered only after a first upgrade in this opening, and only while the parts cover the next
    // level; it goes away again once they do not.
    _animator->ShowMaxUpgradeButton(affordable && _upgradedOnce, _upgradedOnce);
  }

  e.StatSection->SetDisplay(secondDisplay);
  if (below) {
    e.StatDescription->SetText(item.GetUpgradeStatDescription(level, rank));
    e.CostDescription->SetText(item.GetUpgradeCostDescription(cost, s.Parts));
  }
  e.Warning->SetDisplay(below ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
}

void UpgradePopupController::OnUpgradeClick() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
  UpgradeState s;
  if (!_localItem || !ReadState(*_localItem, s)) return;
  const int cost = InventoryItem::GetUpgradeCost(s.Record->Level);
  if (s.Parts >= cost) {
    ProcessUpgrade(false, false);
    return;
  }
  int64_t coinsCost = 0;
  // Only the missing parts are priced: with a cost of 50 and 30 parts in hand, coins have to cover
  // 20.
  if (!PlayerStateManager::Instance().FindPartsCostInCoins(cost - s.Parts, coinsCost)) return;
  if (auto* alert = _alertPartsController.Get()) alert->Show(s.Parts, cost, s.Coins, coinsCost);
}

void UpgradePopupController::OnMaxUpgradeClick() {
  // A hidden button is only transparent and unpickable, so the flag decides whether the action is
  // on offer.
  if (!_animator->MaxUpgradeVisible) return;
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
  ProcessUpgrade(false, true);
}

void UpgradePopupController::OnAlertPartsUpgrade() {
  // The alert was filled with the figures of when it opened; the profile may have changed
  // since (the cloud's answer, a purchase). Pay with coins only while that still holds.
  UpgradeState s;
  if (!_localItem || !ReadState(*_localItem, s)) return;
  const int level = s.Record->Level;
  const int cost = InventoryItem::GetUpgradeCost(level);
  int64_t coinsCost = 0;
  const bool belowMax = level < InventoryItem::GetMaxLevel(s.Record->Rank);
  const bool partsShort = s.Parts < cost;
  // Runs before partsShort is tested, so the count passed can be zero or negative when parts have
  // come in meanwhile. Its result is used only together with partsShort.
  const bool priced = PlayerStateManager::Instance().FindPartsCostInCoins(cost - s.Parts, coinsCost);
  if (belowMax && partsShort && priced && s.Coins >= coinsCost) {
    ProcessUpgrade(true, false);
    return;
  }
  BindView();
  // Still short of parts: the alert again, with today's figures (it now offers the shop).
  if (belowMax && partsShort && priced)
    if (auto* alert = _alertPartsController.Get()) alert->Show(s.Parts, cost, s.Coins, coinsCost);
}

// Gives 0 when no inventory controller is set; the old and new figures are then equal and the
// popup counts a gain of 0.
int UpgradePopupController::MeasurePower() const {
  int hp = 0, atk = 0, pwr = 0;
  if (auto* inventory = _inventoryViewController.Get()) inventory->CalculatePlayerStats(hp, atk, pwr);
  return pwr;
}

// Records the outcome without showing it, so that the fill can play out first. Without a receiver
// or an item it returns before locking anything.
void UpgradePopupController::ProcessUpgrade(bool payWithCoins, bool maxUpgrade) {
  auto* receiver = PlayerCommandReceiver::Instance();
  if (!receiver || !_localItem) return;
  if (payWithCoins) ForceGreenUpgradeButton();
  _finished = false;
  _confirmed = false;
  EnableInteractions(false);
  _animator->AnimateFill();
  // Has to be measured before the command is sent; taken afterwards, it would equal _newPower and
  // the gain would read 0.
  _oldPower = MeasurePower();
  try {
    if (maxUpgrade) {
      if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnInventoryItemMaxUpgrade();
      receiver->MaxUpgrade(*_localItem);
    } else {
      if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnInventoryItemUpgrade();
      receiver->Upgrade(*_localItem, payWithCoins);
    }
  } catch (const std::exception& error) {
    // Refused locally: the command still went to the cloud, whose answer rebinds; the fill
    // ends without an upgrade shown.
    pb::Log::Warning(std::string("Upgrade refused: ") + error.what());
    // Set on a refusal too, because Update unlocks the buttons only when it finds this flag;
    // otherwise the popup would stay locked.
    _finished = true;
    return;
  }
  _confirmed = true;
  _newPower = MeasurePower();
  _finished = true;
}

void UpgradePopupController::Update() {
  if (!_finished || !_animator->IsFilled()) return;
  // Cleared first, so the steps below run once for each upgrade and not in each frame after the
  // fill.
  _finished = false;
  // Comes before BindView, which copies the lock state to the upgrade button and disables it again
  // at the maximum level. In the other order, a finished item's button would end up enabled.
  EnableInteractions(true);
  if (!_confirmed) return;
  _confirmed = false;
  // Also set before BindView, which reads it to decide on the max-upgrade button.
  _upgradedOnce = true;
  BindView();
  _animator->AnimateUpgrade(_oldPower, _newPower);
}

}  // namespace planetbot
