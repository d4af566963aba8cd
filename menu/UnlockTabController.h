#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "menu/IUnlockTabEvents.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/unlocks/LockingConfig.h"

namespace planetbot {

class MainMenuController;
class UnlockTabAnimator;
class UnlockTabElements;

/// The full-screen reveal of a tab the last level unlocked: the shop's if both opened at
/// once, at most one per menu visit. It takes no tap for its first moments; the first tap
/// after them closes it, and the menu flies the tab's icon from the reveal's icon to the tab.
class UnlockTabController : public pb::Component, public IUnlockTabEvents {
 public:
  enum class UnlockTabStyle { InventoryUnlock = 0, ShopUnlock = 1 };
  static constexpr const char* shopIconClassName = "unlock-tab__icon--shop";

  /// Raised on closing with whether it was the shop's reveal and the icon's centre.
  pb::EventList<bool, pb::Vector2> OnUnlockTabClosed;

  void Show(UnlockTabStyle style);
  void Hide();
  /// The shop's reveal when `unlockShop`, else the inventory's, whatever the loadout says.
  void ShowDebug(bool unlockShop) {
    Show(unlockShop ? UnlockTabStyle::ShopUnlock : UnlockTabStyle::InventoryUnlock);
  }
  void OnCloseClick(pb::Vector2 iconPosition) override;
  bool Hidden() const { return _hidden; }

  static void Describe(pb::Fields<UnlockTabController>& f) {
    f.Field("_lockingConfig", &UnlockTabController::_lockingConfig)
        .Field("_revealDuration", &UnlockTabController::_revealDuration)
        .Field("OnUnlockTabClosed", &UnlockTabController::OnUnlockTabClosed);
    f.Method("ShowDebug", &UnlockTabController::ShowDebug).Method("Hide", &UnlockTabController::Hide);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  const LockingConfig& Locking() const;

  std::shared_ptr<const LockingConfig> _lockingConfig;  ///< a default one when the scene gives none
  float _revealDuration = 0.9f;                         ///< seconds after showing in which taps are ignored

  pb::Handle<MainMenuController> _mainMenu;
  pb::Handle<UnlockTabElements> _elements;
  pb::Handle<UnlockTabAnimator> _animator;
  bool _shopUnlock = false;
  bool _hidden = true;
  std::shared_ptr<const SimpleTimer> _revealTimer;
};

}  // namespace planetbot
