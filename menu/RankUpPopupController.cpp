/*
 * Runs the rank-up popup for one inventory item: selecting the item stores it, binds the view from
 * the player's state and shows the sheet. A tap on the rank-up button checks the materials, locks
 * the controls, starts the button fill and issues the command at once. The outcome waits in
 * _finished and _confirmed until Update sees the fill complete; Update then unlocks the controls
 * and, after a success, raises OnRankUpConfirmed and hides the popup.
 */
#include "menu/RankUpPopupController.h"

#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/profile/PlayerStateManager.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "hud/GlobalColors.h"
#include "menu/Alerts.h"
#include "menu/InventoryViewController.h"
#include "menu/OverlayController.h"
#include "menu/RankUpPopupAnimator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RankUpPopupController);

namespace {

void PlayButtonTap() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
}

// Succeeds only when both the item's record and its materials are found; the outputs are meant to
// be read only after true.
bool ReadState(const InventoryItem& item, std::shared_ptr<const InventoryItemDTO>& record,
               int64_t& materials) {
  auto& state = PlayerStateManager::Instance();
  return state.FindInventoryItem(item.Type, record) && state.FindMaterials(item.Type, materials);
}

}  // namespace

void RankUpPopupController::Awake() {
  _overlayController = GetGameObject().GetComponentInParent<OverlayController>(true);
  _globalColors = GlobalColors::Find(*this);
  _elements = GetGameObject().GetComponent<RankUpPopupElements>();
  _animator = GetGameObject().GetComponent<RankUpPopupAnimator>();
  // The other methods dereference the elements and the animator unchecked, so their absence has to
  // stop here. The overlay and the colours may be missing; they are tested where they are used.
  if (!_elements.Get() || !_elements->RootElement || !_animator.Get())
    throw pb::InvalidOperationError("The rank-up popup needs its elements and animator on the same object.");
}

void RankUpPopupController::Start() {
  _elements->Container->SetDisplay(pb::DisplayStyle::None);
}

void RankUpPopupController::OnItemSelected(std::shared_ptr<const InventoryItem> localItem) {
  _localItem = std::move(localItem);
  BindView();
  Show();
}

void RankUpPopupController::Show() {
  if (!_sheet.Show(*_elements->Container, _overlayController.Get())) return;
  _animator->AnimateView = true;
}

void RankUpPopupController::Hide(bool animated) {
  if (!_sheet.Hide(*_elements->Container, _overlayController.Get())) return;
  _animator->AnimateView = false;
  EnableInteractions(true);
  // Drops a success still waiting for the fill, so Update does not announce it after the popup has
  // closed.
  _confirmed = false;
  // Takes the sheet out of the layout at once instead of waiting for the transition to end.
  if (!animated) _elements->Container->SetDisplay(pb::DisplayStyle::None);
}

void RankUpPopupController::OnContainerTransitionEnd() {
  _sheet.OnTransitionEnd(*_elements->Container);
}

void RankUpPopupController::OnCloseClick() {
  PlayButtonTap();
  Hide(true);
}

void RankUpPopupController::OnOverlayClicked() {
  // EnableInteractions disables only the two buttons, so the overlay has to test the flag itself;
  // otherwise a tap on it could close the popup during a rank-up.
  if (!_sheet.Hidden() && _interactionsEnabled) Hide(true);
}

void RankUpPopupController::OnCostInfoClick() {
  PlayButtonTap();
  if (auto* alert = _alertMaterialsInfoController.Get()) alert->Show();
}

void RankUpPopupController::EnableInteractions(bool enable) {
  _interactionsEnabled = enable;
  _elements->CloseButton->SetEnabled(enable);
  _elements->RankUpButton->SetEnabled(enable);
}

void RankUpPopupController::BindView() {
  std::shared_ptr<const InventoryItemDTO> record;
  int64_t materials = 0;
  if (!_localItem || !ReadState(*_localItem, record, materials)) return;
  const InventoryItem& item = *_localItem;
  RankUpPopupElements& e = *_elements;
  const int level = record->Level;
  const int rank = record->Rank;
  const bool belowMax = rank < InventoryItem::MaxRank;

  if (_globalColors) e.Icon->SetBackgroundImageTint(_globalColors->GetRarityColor(rank));
  e.Thumbnail->SetBackgroundImage(item.Thumbnail);
  e.TitleLabel->SetText(item.Title);
  e.MaxLevelValue1->SetText(std::to_string(InventoryItem::GetMaxLevel(rank)));
  e.StatLabel->SetText(item.GetStatLabel(false, true));
  e.StatValue1->SetText(std::to_string(item.GetStatValue(level, rank)));
  // At MaxRank there is no next rank, so nothing is computed for rank + 1, and the second values,
  // arrows, cost and rank-up button are hidden.
  if (belowMax) {
    e.MaxLevelValue2->SetText(std::to_string(InventoryItem::GetMaxLevel(rank + 1)));
    e.StatValue2->SetText(std::to_string(item.GetStatValue(level, rank + 1)));
  }
  const pb::DisplayStyle next = belowMax ? pb::DisplayStyle::Flex : pb::DisplayStyle::None;
  for (pb::VisualElement* element : std::initializer_list<pb::VisualElement*>{
           e.MaxLevelValue2.get(), e.StatValue2.get(), e.MaxLevelArrow.get(), e.StatArrow.get()})
    element->SetDisplay(next);

  e.CostButton->SetDisplay(next);
  e.RankUpButton->SetDisplay(next);
  if (belowMax) {
    const int cost = InventoryItem::GetRankUpCost(rank);
    e.MaterialThumbnail->SetBackgroundImage(item.Thumbnail);
    e.MaterialCostLabel->SetText(std::to_string(cost));
    e.MaterialBalanceLabel->SetText(std::to_string(materials));
    // A balance equal to the cost is enough: with a cost of 10, 9 materials give the gray button
    // and red balance, 10 the yellow button. Gray is only a look; the button stays clickable so
    // that OnRankUpClick can open the materials alert.
    const bool short_ = materials < cost;
    e.RankUpButton->AddClass(short_ ? grayClass : yellowClass);
    e.RankUpButton->RemoveClass(short_ ? yellowClass : grayClass);
    e.MaterialBalanceLabel->EnableClass(costRedClass, short_);
  }

  e.ProgressLabel->SetText(InventoryItem::GetRarity(rank, true));
  // The cast matters: integer division would give 0 for every rank below MaxRank.
  e.Progress->SetScale(pb::Vector2{static_cast<float>(rank) / InventoryItem::MaxRank, 1});

  e.ClearRarityUnlocks();
  for (size_t i = 0; i < item.RarityUnlocks.size(); ++i) {
    const RarityUnlock& unlock = item.RarityUnlocks[i];
    e.UpdateRarityUnlock("unlock-" + std::to_string(i), unlock.Rank, rank, unlock.Description);
  }
}

void RankUpPopupController::OnRankUpClick() {
  PlayButtonTap();
  std::shared_ptr<const InventoryItemDTO> record;
  int64_t materials = 0;
  // Reads the state afresh instead of relying on what BindView displayed, since the balance may
  // have changed since then.
  if (!_localItem || !ReadState(*_localItem, record, materials)) return;
  const int cost = InventoryItem::GetRankUpCost(record->Rank);
  if (materials < cost) {
    if (auto* alert = _alertMaterialsController.Get()) alert->Show(*_localItem, materials, cost);
    return;
  }
  ProcessRankUp();
}

// Gives 0 when there is no inventory controller, so both reported powers are then 0.
int RankUpPopupController::MeasurePower() const {
  int hp = 0, atk = 0, pwr = 0;
  if (auto* inventory = _inventoryViewController.Get()) inventory->CalculatePlayerStats(hp, atk, pwr);
  return pwr;
}

// The old power has to be measured before the command and the new one after it, or the two could
// not show the gain. With no receiver it returns before locking anything.
void RankUpPopupController::ProcessRankUp() {
  auto* receiver = PlayerCommandReceiver::Instance();
  if (!receiver) return;
  _finished = false;
  _confirmed = false;
  EnableInteractions(false);
  _animator->AnimateFill();
  _oldPower = MeasurePower();
  try {
    receiver->RankUp(*_localItem);
  } catch (const std::exception& error) {
    // Refused locally: the command still went to the cloud, whose answer rebinds.
    pb::Log::Warning(std::string("Rank-up refused: ") + error.what());
    // With _confirmed still false, this makes Update unlock the controls once the fill ends and
    // leave the popup open, with no event raised.
    _finished = true;
    return;
  }
  _newPower = MeasurePower();
  _finished = true;
  _confirmed = true;
}

void RankUpPopupController::Update() {
  // Holds the outcome back until the animation is done: at the animator's default 3 fills per
  // second, about a third of a second. Clearing _finished next makes sure that each outcome is
  // handled once.
  if (!_finished || !_animator->IsFilled()) return;
  _finished = false;
  EnableInteractions(true);
  if (!_confirmed) return;
  _confirmed = false;
  OnRankUpConfirmed.Invoke(_localItem, _oldPower, _newPower);
  Hide(false);
}

}  // namespace planetbot
