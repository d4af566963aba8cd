/*
 * Decides at menu start whether a reveal is due, displays it, and tells listeners when a tap has
 * closed it. Start compares the loadout's lock flags with the current player level. Show takes
 * over the full screen, starts the entrance and arms the timer that OnCloseClick checks. _hidden
 * guards both Show and Hide, so repeating either has no effect.
 */
#include "menu/UnlockTabController.h"

#include "backend/profile/PlayerStateManager.h"
#include "backend/run/PlayerLoadout.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "menu/MainMenuController.h"
#include "menu/UnlockTabAnimator.h"
#include "menu/UnlockTabElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(UnlockTabController);

void UnlockTabController::Awake() {
  _mainMenu = GetGameObject().GetComponentInParent<MainMenuController>(true);
  _elements = GetComponent<UnlockTabElements>();
  _animator = GetComponent<UnlockTabAnimator>();
}

const LockingConfig& UnlockTabController::Locking() const {
  // Static, because the method returns a reference that must outlive the call.
  static const LockingConfig defaults;
  return _lockingConfig ? *_lockingConfig : defaults;
}

void UnlockTabController::Start() {
  int64_t level = 0;
  if (!PlayerStateManager::Instance().FindPlayerLevel(level)) return;
  // The loadout holds the locks as they were when the last level started, so a menu entered
  // without a level played in this process reveals nothing.
  const PlayerLoadout& loadout = PlayerLoadout::Instance();
  // Locked in the loadout but open at this level means newly opened; a tab open in both, or locked
  // in both, displays nothing.
  const int playerLevel = static_cast<int>(level);
  if (loadout.ShopLocked && Locking().IsShopUnlocked(playerLevel))
    Show(UnlockTabStyle::ShopUnlock);
  else if (loadout.InventoryLocked && Locking().IsInventoryUnlocked(playerLevel))
    Show(UnlockTabStyle::InventoryUnlock);
}

void UnlockTabController::Show(UnlockTabStyle style) {
  if (!_hidden) return;
  UnlockTabElements* e = _elements.Get();
  if (!e || !e->RootElement) return;
  // Set only after the element check, so a Show that could display nothing can be tried again.
  _hidden = false;
  _shopUnlock = style == UnlockTabStyle::ShopUnlock;
  e->Icon->EnableClass(shopIconClassName, _shopUnlock);
  e->Title->SetText(_shopUnlock ? "Shop<br>Unlocked" : "Inventory<br>Unlocked");
  if (auto* menu = _mainMenu.Get()) menu->ShowFullScreen(false);
  e->View->SetDisplay(pb::DisplayStyle::Flex);
  if (auto* animator = _animator.Get()) animator->AnimateReveal();
  _revealTimer = SimpleTimer::CreateFromSeconds(_revealDuration);
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnTabUnlocked();
}

void UnlockTabController::Hide() {
  if (_hidden) return;
  _hidden = true;
  if (UnlockTabElements* e = _elements.Get(); e && e->RootElement)
    e->View->SetDisplay(pb::DisplayStyle::None);
  if (auto* menu = _mainMenu.Get()) menu->HideFullScreen();
  // Puts the start values back while the view is not displayed, ready for the next entrance.
  if (auto* animator = _animator.Get()) animator->Reset();
}

void UnlockTabController::OnCloseClick(pb::Vector2 iconPosition) {
  if (SimpleTimer::Running(_revealTimer)) return;
  Hide();
  OnUnlockTabClosed.Invoke(_shopUnlock, iconPosition);
}

}  // namespace planetbot
