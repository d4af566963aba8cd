/*
 * Keeps the selected tab and shows the player's state around it: locks on the tabs, notification
 * badges and the resource bar. Tab 0 is the shop, 1 the world, 2 the inventory, and -1 means no
 * tab while a full-screen view is open. Awake gathers the components, Start binds everything once,
 * and PlayerStateManager's update event then rebinds the bar and badges while the component is
 * enabled. Tab changes go through OnTabClick, which refreshes the tabs before it tells listeners.
 * Flights and the power notification are handed to MainMenuAnimator.
 */
#include "menu/MainMenuController.h"

#include <cmath>

#include "backend/profile/PlayerStateManager.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "hud/GlobalColors.h"
#include "hud/ResourceBarAnimator.h"
#include "menu/AlertLockedController.h"
#include "menu/IShopNotifications.h"
#include "menu/InventoryViewController.h"
#include "menu/MainMenuAnimator.h"
#include "menu/MainMenuElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MainMenuController);

void MainMenuController::Awake() {
  _elements = GetComponent<MainMenuElements>();
  _resourceBarAnimator = GetComponent<ResourceBarAnimator>();
  _mainMenuAnimator = GetComponent<MainMenuAnimator>();
  _colors = GetComponent<GlobalColors>();
  // Found by its interface but held as a component; BindBadges casts it back to the interface.
  // Without a shop the pointer is null and the shop's badges stay hidden.
  _shopViewController =
      dynamic_cast<pb::Component*>(GetGameObject().GetComponentInChildren<IShopNotifications>());
  _inventoryViewController = GetGameObject().GetComponentInChildren<InventoryViewController>();
  // Only the elements are required; the other components are checked for null where they are used.
  if (!_elements) throw pb::InvalidOperationError("The main menu needs its elements on the same object.");
}

void MainMenuController::OnEnable() {
  _dataUpdated = PlayerStateManager::OnDataUpdated.Subscribe([this] {
    BindResourceBar(true);
    BindBadges();
  });
}

void MainMenuController::OnDisable() {
  _dataUpdated = {};
}

void MainMenuController::Start() {
  // The menu's counts, blinks and flights run on the game clock, which a level may have left
  // stopped (a leave from its pause view); the menu has no pause of its own.
  pb::Time::SetTimeScale(1);
  if (auto* chestCanvas = _chestCanvas.Get()) chestCanvas->SetActive(false);
  // Seeds the average with a frame time, so the FPS figure does not have to settle from the
  // field's initial value.
  _deltaTime = pb::Time::UnscaledDeltaTime();
  UpdateTab();
  BindResourceBar(false);
  BindBadges();
  // A chest flies only after a won level that added one.
  int64_t chests = 0;
  // With 2 chests in the loadout and 3 in the profile after a victory, the flight starts; if the
  // profile's count cannot be found, none does.
  if (PlayerStateManager::Instance().FindPlayerChests(chests) &&
      PlayerLoot::Instance().State() == PlayerLootState::Victory &&
      chests > PlayerLoadout::Instance().Chests) {
    if (auto* animator = _mainMenuAnimator.Get()) animator->AnimateChest();
  }
}

void MainMenuController::Update() {
  if (!_showFps) return;
  const float frameTime = pb::Time::UnscaledDeltaTime();
  // A frame that took no time (a stepped clock, a paused one) says nothing about the rate and
  // would leave a zero to divide by.
  if (frameTime <= 0) return;
  // Moves a tenth of the way towards the new frame time, which steadies the figure: an average of
  // 0.016 s and a frame of 0.036 s give 0.018 s, shown as 56.
  _deltaTime += (frameTime - _deltaTime) * 0.1f;
  MainMenuElements* e = _elements.Get();
  if (e && e->FpsLabel && _deltaTime > 0)
    e->FpsLabel->SetText(std::to_string(static_cast<int>(std::ceil(1.0f / _deltaTime))));
}

// Without an assigned config the defaults apply; they are static, so the returned reference stays
// valid.
const LockingConfig& MainMenuController::Locking() const {
  static const LockingConfig defaults;
  return _lockingConfig ? *_lockingConfig : defaults;
}

bool MainMenuController::IsTabLocked(int index) const {
  int64_t level = 0;
  // An unknown level locks nothing, so the tabs count as open until the profile can supply one.
  if (!PlayerStateManager::Instance().FindPlayerLevel(level)) return false;
  const LockingConfig& locking = Locking();
  if (index == 2) return !locking.IsInventoryUnlocked(static_cast<int>(level));
  if (index == 0) return !locking.IsShopUnlocked(static_cast<int>(level));
  return false;
}

std::string MainMenuController::GetLockedText(int index) const {
  if (index == 2) return Locking().GetInventoryLockedText();
  if (index == 0) return Locking().GetShopLockedText();
  // OnTabClick does not reach this, as IsTabLocked returns true only for 0 and 2.
  throw pb::ArgumentError(pb::Format::Pattern("Invalid tab index: {0}. Expected 0 or 2.", index));
}

void MainMenuController::OnTabClick(int index, bool playAudioFeedback) {
  if (index == _tabIndex) return;
  AudioFeedbackEvents* audio = AudioFeedbackEvents::Instance();
  if (IsTabLocked(index)) {
    if (audio) audio->OnGeneralButtonTap();
    if (auto* alert = _alertLockedController.Get()) alert->ShowLocked(GetLockedText(index));
    return;
  }
  // A locked tab has returned by now, leaving the selection as it was. Index and classes are set
  // before OnTabSelected fires, so listeners already see the new state.
  _tabIndex = index;
  UpdateTab();
  if (playAudioFeedback && audio) {
    audio->OnGeneralButtonTap();
    if (index == 0) audio->OnTabShopOpen();
    if (index == 1) audio->OnTabWorldOpen();
    if (index == 2) audio->OnTabInventoryOpen();
  }
  OnTabSelected.Invoke(index);
}

void MainMenuController::UpdateTab() {
  MainMenuElements* e = _elements.Get();
  // This also catches the -1 of a full-screen view: the tabs keep their last classes until a real
  // tab is selected.
  if (!e || _tabIndex < 0 || _tabIndex >= static_cast<int>(e->Tabs.size())) return;
  for (size_t i = 0; i < e->Tabs.size(); ++i) {
    pb::VisualElement& tab = *e->Tabs[i];
    const int index = static_cast<int>(i);
    const bool locked = IsTabLocked(index);
    // Each tab ends with exactly one of the three classes, and locked beats highlighted even for
    // the selected tab.
    tab.EnableClass(itemLockedClass, locked);
    tab.EnableClass(itemHighlightedClass, !locked && index == _tabIndex);
    tab.EnableClass(itemNormalClass, !locked && index != _tabIndex);
  }
}

void MainMenuController::BindBadges() {
  MainMenuElements* e = _elements.Get();
  if (!e || !e->RootElement) return;
  const bool shopLocked = IsTabLocked(0);
  const bool inventoryLocked = IsTabLocked(2);
  bool free = false, general = false, upgrade = false, rankUp = false;
  if (auto* shop = dynamic_cast<IShopNotifications*>(_shopViewController.Get()))
    shop->GetNotifications(free, general);
  if (auto* inventory = _inventoryViewController.Get()) inventory->GetNotifications(upgrade, rankUp);
  auto show = [](pb::VisualElement& badge, bool shown) {
    badge.SetDisplay(shown ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
  };
  // At most one badge shows per tab: a free offer hides the general badge, a possible rank-up
  // hides the upgrade badge, and a locked tab shows neither.
  show(*e->ShopFreeBadge, free && !shopLocked);
  show(*e->ShopGeneralBadge, general && !free && !shopLocked);
  show(*e->InventoryRankUpBadge, rankUp && !inventoryLocked);
  show(*e->InventoryUpgradeBadge, upgrade && !rankUp && !inventoryLocked);
}

void MainMenuController::BindResourceBar(bool animated) {
  auto& state = PlayerStateManager::Instance();
  bool skipAllAds = false;
  int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  // If either lookup fails the bar keeps its old figures instead of showing zeros. The lookup also
  // fills powerCores, which the bar does not take.
  if (!state.FindPlayerSkipAllAds(skipAllAds) || !state.FindPlayerBalance(coins, parts, skipAds, powerCores))
    return;
  if (auto* bar = _resourceBarAnimator.Get()) bar->BindValues(skipAllAds, skipAds, coins, parts, animated);
}

void MainMenuController::ShowFullScreen(bool showResourceBar) {
  // A second call would store -1 as the tab to return to, so it has to be ignored.
  if (_fullScreen) return;
  _fullScreen = true;
  if (MainMenuElements* e = _elements.Get(); e && e->RootElement) {
    e->TabBar->SetDisplay(pb::DisplayStyle::None);
    e->TabBarBadges->SetDisplay(pb::DisplayStyle::None);
    if (!showResourceBar) e->ResourceBar->SetDisplay(pb::DisplayStyle::None);
  }
  if (auto* animator = _mainMenuAnimator.Get()) animator->CancelMaterialsAnimation();
  // Must come before the selection of -1, which overwrites _tabIndex. That call passes the lock
  // check, since -1 is never locked, and tells listeners that no tab is open.
  _prevTabIndex = _tabIndex;
  OnTabClick(-1, false);
  if (auto* animator = _mainMenuAnimator.Get()) animator->ResetPowerAnimation();
}

void MainMenuController::HideFullScreen() {
  if (!_fullScreen) return;
  _fullScreen = false;
  if (MainMenuElements* e = _elements.Get(); e && e->RootElement) {
    e->TabBar->SetDisplay(pb::DisplayStyle::Flex);
    e->TabBarBadges->SetDisplay(pb::DisplayStyle::Flex);
    e->ResourceBar->SetDisplay(pb::DisplayStyle::Flex);
  }
  // Usually _tabIndex is still -1 here, so the call gets past OnTabClick's same-tab check and
  // selects the earlier tab again, without the tab sounds.
  OnTabClick(_prevTabIndex, false);
}

void MainMenuController::OnMaterialPurchased(const std::string& type, int quantity, bool useFakeTarget) {
  std::shared_ptr<const InventoryItem> item;
  // An unknown type or a missing config ends the call before anything is shown or played.
  if (!_inventoryConfig || !_inventoryConfig->FindItem(type, item)) return;
  MainMenuElements* e = _elements.Get();
  if (!e || !e->RootElement) return;
  e->MaterialsTitle->SetText(pb::Format::Pattern("{0}X {1} MATERIAL", quantity, item->Title));
  e->MaterialsIcon->SetBackgroundImage(item->Thumbnail);
  std::shared_ptr<const InventoryItemDTO> record;
  GlobalColors* colors = _colors.Get();
  if (colors && PlayerStateManager::Instance().FindInventoryItem(type, record))
    e->MaterialsThumbnail->SetBackgroundImageTint(colors->GetRarityColor(record->Rank));
  else
    // The card is reused: an item the player does not hold yet must not keep the rarity of
    // the card shown before it.
    e->MaterialsThumbnail->ClearStyle(pb::StyleProperty::BackgroundImageTint);
  // Comes after the card is filled, because the animator only shows and moves the container and
  // writes none of its contents.
  if (auto* animator = _mainMenuAnimator.Get()) animator->AnimateMaterials(useFakeTarget);
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralCollectMaterials();
}

// The figures are passed on as they are; the animator writes them and replaces a notification
// still running.
void MainMenuController::OnRankUpViewClosed(int oldPower, int newPower, bool unlocked) {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnRankUpPower();
  if (auto* animator = _mainMenuAnimator.Get()) animator->AnimatePowerIncrease(oldPower, newPower, unlocked);
}

// True sends the icon to tab 0, false to tab 2.
void MainMenuController::OnUnlockTabClosed(bool shopUnlock, pb::Vector2 iconPosition) {
  if (auto* animator = _mainMenuAnimator.Get()) animator->AnimateTabUnlock(shopUnlock, iconPosition);
}

}  // namespace planetbot
