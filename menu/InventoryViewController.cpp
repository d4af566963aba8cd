/*
 * Works out the robot's totals, the badge flags and the unique effects from the profile, and runs
 * the inventory tab on top of them. These calculations walk the catalogue and skip items the
 * profile has no record of. BindView writes the totals and cards to the elements, from Start and
 * on profile updates while enabled. Card taps leave through the event lists, except that a rank 0
 * item goes straight to the command receiver. Drags set a rotation that Update eases back to zero
 * after release.
 */
#include "menu/InventoryViewController.h"

#include <algorithm>

#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/profile/PlayerStateManager.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "menu/InventoryViewAnimator.h"
#include "menu/InventoryViewElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(InventoryViewController);

namespace {

void PlayButtonTap() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
}

}  // namespace

void InventoryViewController::Awake() {
  _elements = GetGameObject().GetComponent<InventoryViewElements>();
  _animator = GetGameObject().GetComponent<InventoryViewAnimator>();
  // The other methods use `_elements` unchecked and rely on this test. The animator is optional
  // and is tested at each use.
  if (!_elements.Get() || !_elements->RootElement)
    throw pb::InvalidOperationError("The inventory screen needs its elements on the same object.");
}

void InventoryViewController::OnEnable() {
  // The lambda holds a bare `this`, so the subscription must not outlive the component; OnDisable
  // drops it.
  _dataUpdated = PlayerStateManager::OnDataUpdated.Subscribe([this] { BindView(); });
}

void InventoryViewController::OnDisable() {
  _dataUpdated = {};
}

void InventoryViewController::Start() {
  // The preview stays off until the tab is shown.
  SetPreviewActive(false);
  _elements->ClearItems();
  BindView();
}

void InventoryViewController::Update() {
  if (!_rotateBack) return;
  // Time is counted in swings: a speed of 1 brings the robot back in one second, 2 in half a
  // second.
  _rotateBackTime += _characterBackRelativeSpeed * pb::Time::DeltaTime();
  const float t = std::clamp(_rotateBackTime, 0.0f, 1.0f);
  // Smoothstep, so the swing starts and ends gently. From 90 degrees, t = 0.25 gives s = 0.156 and
  // an angle of about 76; t = 0.5 gives 45.
  const float s = t * t * (3 - 2 * t);
  const float angle = _backFromRotation * (1 - s);
  // Storing the angle on the way lets a drag that interrupts the swing go on from where the robot
  // stands.
  _previousRotation = t >= 1 ? 0 : angle;
  ApplyRotation(_previousRotation);
  if (t >= 1) _rotateBack = false;
}

const InventoryConfig& InventoryViewController::Config() const {
  // Static because a reference to it is returned.
  static const InventoryConfig base;
  return _config ? *_config : base;
}

void InventoryViewController::OnTabSelected(int index) {
  if (index == _tabIndex)
    Show();
  else
    Hide();
}

void InventoryViewController::Show() {
  _visible = true;
  SetPreviewActive(true);
  if (auto* animator = _animator.Get()) animator->AnimateView = true;
  _elements->View->SetDisplay(pb::DisplayStyle::Flex);
  // The robot lands at most once a minute however often the tab is opened.
  if (SimpleTimer::ExpiredOrNotRunning(_characterCooldownTimer)) {
    // Restarted only when the landing is due, so openings in between do not postpone it: with 60
    // seconds, showings at 0, 40 and 70 land at 0 and 70.
    _characterCooldownTimer = SimpleTimer::CreateFromSeconds(_characterLandingCooldown);
    if (auto* animator = _characterAnimator.Get()) animator->SetTrigger("Land");
  }
}

void InventoryViewController::Hide() {
  _visible = false;
  SetPreviewActive(false);
  if (auto* animator = _animator.Get()) animator->AnimateView = false;
  _elements->View->SetDisplay(pb::DisplayStyle::None);
}

void InventoryViewController::OnOverlayShown() {
  if (_visible) SetPreviewActive(false);
}

void InventoryViewController::OnOverlayHidden() {
  // Without this test, a popup closing over another tab would switch this tab's camera and robot
  // on.
  if (_visible) SetPreviewActive(true);
}

void InventoryViewController::BindView() {
  int hp = 0, atk = 0, pwr = 0;
  CalculatePlayerStats(hp, atk, pwr);
  _elements->PlayerHpLabel->SetText(std::to_string(hp));
  _elements->PlayerAtkLabel->SetText(std::to_string(atk));
  _elements->PlayerPwrLabel->SetText(std::to_string(pwr));
  auto& state = PlayerStateManager::Instance();
  int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  int64_t level = 0;
  // The totals above are written even without a profile, as the catalogue's base. The cards need
  // both lookups to succeed, though of these values only `parts` is passed on to them.
  if (!state.FindPlayerBalance(coins, parts, skipAds, powerCores) || !state.FindPlayerLevel(level)) return;
  for (const auto& item : Config().Items) {
    std::shared_ptr<const InventoryItemDTO> record;
    int64_t materials = 0;
    if (!item || !state.FindInventoryItem(item->Type, record) || !state.FindMaterials(item->Type, materials))
      continue;
    _elements->UpdateItem(*item, *record, parts, materials);
  }
}

std::shared_ptr<const InventoryItem> InventoryViewController::FindItem(const std::string& type) const {
  for (const auto& item : Config().Items)
    if (item && item->Type == type) return item;
  return nullptr;
}

void InventoryViewController::OnUpgradeClick(const std::string& itemName) {
  PlayButtonTap();
  // An unknown name still gets the tap sound but raises no event. Whether the upgrade is
  // affordable is not tested here.
  if (auto item = FindItem(itemName)) OnUpgradeSelected.Invoke(item);
}

void InventoryViewController::OnRankUpClick(const std::string& itemName) {
  PlayButtonTap();
  auto item = FindItem(itemName);
  auto& state = PlayerStateManager::Instance();
  std::shared_ptr<const InventoryItemDTO> record;
  if (!item || !state.FindInventoryItem(item->Type, record)) return;
  if (record->Rank > 0) {
    OnRankUpSelected.Invoke(item);
    return;
  }
  // A locked item unlocks straight from its card. The disabled button is the only guard the
  // card has, and a tap can arrive between a profile change and the rebind: the materials
  // are looked at again here.
  int64_t materials = 0;
  if (!state.FindMaterials(item->Type, materials) || !InventoryItem::CanRankUp(record->Rank, materials)) {
    BindView();
    return;
  }
  auto* receiver = PlayerCommandReceiver::Instance();
  if (!receiver) return;
  int hp = 0, atk = 0, oldPower = 0, newPower = 0;
  // The old power must be read before the command runs. The new one is read as soon as RankUp
  // returns, so it differs only if the profile has changed by then. `hp` and `atk` are just
  // scratch here.
  CalculatePlayerStats(hp, atk, oldPower);
  receiver->RankUp(*item);
  CalculatePlayerStats(hp, atk, newPower);
  OnRankUpConfirmed.Invoke(item, oldPower, newPower);
}

void InventoryViewController::OnCharacterDragStart() {
  // Stops the swing but keeps `_previousRotation`, the angle this drag builds on.
  _rotateBack = false;
  _currentRotation = 0;
}

void InventoryViewController::OnCharacterDragUpdate(float delta) {
  // Assigned, not added, because `delta` is already the whole drag so far. At 360 degrees per
  // header width, a delta of 0.25 turns the robot 90 degrees from `_previousRotation`.
  _currentRotation = _characterRotationSpeed * delta;
  ApplyRotation(_previousRotation + _currentRotation);
}

void InventoryViewController::OnCharacterDragEnd() {
  // Folds the drag into the resting angle and starts the swing from there: 30 degrees plus a drag
  // of 90 swings back from 120. The angle is not wrapped, so a turn of 450 degrees unwinds
  // completely.
  _previousRotation += _currentRotation;
  _currentRotation = 0;
  _backFromRotation = _previousRotation;
  _rotateBackTime = 0;
  _rotateBack = true;
}

void InventoryViewController::OnScroll(float normalizedPosition) {
  _elements->View->SetBackgroundColor(normalizedPosition < 0.5f ? _darkBackgroundColor
                                                                : _lightBackgroundColor);
}

void InventoryViewController::ApplyRotation(float degrees) {
  if (auto* character = _character.Get()) character->GetTransform().SetLocalEulerAngles({0, degrees, 0});
}

void InventoryViewController::SetPreviewActive(bool active) {
  if (auto* camera = _characterCamera.Get()) camera->SetActive(active);
  if (auto* character = _character.Get()) character->SetActive(active);
}

void InventoryViewController::CalculatePlayerStats(int& hp, int& atk, int& pwr) const {
  const InventoryConfig& config = Config();
  hp = config.BaseHp;
  atk = config.BaseAtk;
  auto& state = PlayerStateManager::Instance();
  for (const auto& item : config.Items) {
    std::shared_ptr<const InventoryItemDTO> record;
    if (!item || !state.FindInventoryItem(item->Type, record)) continue;
    hp += item->CalculateHp(record->Level, record->Rank);
    atk += item->CalculateAtk(record->Level, record->Rank);
  }
  // Power is derived from the summed hit points and attack, not added up per item, so it has to
  // come after the loop.
  pwr = InventoryConfig::CalculatePower(hp, atk);
}

void InventoryViewController::GetNotifications(bool& upgrade, bool& rankUp) const {
  // Cleared first, so both answers are false when there is no balance to compare with.
  upgrade = false;
  rankUp = false;
  auto& state = PlayerStateManager::Instance();
  int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  if (!state.FindPlayerBalance(coins, parts, skipAds, powerCores)) return;
  for (const auto& item : Config().Items) {
    std::shared_ptr<const InventoryItemDTO> record;
    int64_t materials = 0;
    if (!item || !state.FindInventoryItem(item->Type, record) || !state.FindMaterials(item->Type, materials))
      continue;
    // Parts alone are not enough: an item at its rank's highest level raises no upgrade badge,
    // however many parts there are.
    if (parts >= InventoryItem::GetUpgradeCost(record->Level) &&
        record->Level < InventoryItem::GetMaxLevel(record->Rank))
      upgrade = true;
    // The rank is tested first, so the cost is not looked up for ranks above 6.
    if (record->Rank <= 6 && materials >= InventoryItem::GetRankUpCost(record->Rank)) rankUp = true;
  }
}

std::vector<UniqueEffect> InventoryViewController::ListActiveUniqueEffects() const {
  std::vector<UniqueEffect> effects;
  auto& state = PlayerStateManager::Instance();
  for (const auto& item : Config().Items) {
    std::shared_ptr<const InventoryItemDTO> record;
    if (!item || !state.FindInventoryItem(item->Type, record)) continue;
    for (const auto& unlock : item->RarityUnlocks)
      if (record->Rank >= unlock.Rank) effects.push_back(unlock.UniqueEffectId);
  }
  return effects;
}

}  // namespace planetbot
