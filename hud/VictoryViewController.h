#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "hud/EndOfLevelViewController.h"
#include "hud/IVictoryViewEvents.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/InventoryConfig.h"
#include "rules/unlocks/LockingConfig.h"

namespace planetbot {

class GlobalColors;
class ParticlesController;
class ResourceBarController;
class VictoryViewAnimator;
class VictoryViewElements;

/// The victory view: binds the level's loot, presents it, flies the coin and tech-part
/// bursts into the resource bar and, on the open-chest button, marks the run won and goes
/// back to the menu through the loading scene. `Show` is reached from the win sequence's
/// event list in the scene content.
class VictoryViewController : public EndOfLevelViewController, public IVictoryViewEvents {
 public:
  /// The coin burst waits for the presentation's counters.
  VictoryViewController() : EndOfLevelViewController(2) {}

  /// Presents the view; only while hidden.
  void Show();
  /// Hides and resets the view; only while shown.
  void Hide();
  void OnOpenChestClick() override;

  static void Describe(pb::Fields<VictoryViewController>& f) {
    DescribeShared(f);
    f.Field("_lockingConfig", &VictoryViewController::_lockingConfig);
    f.Method("Show", &VictoryViewController::Show).Method("Hide", &VictoryViewController::Hide);
  }

 protected:
  void Awake() override;

 private:
  void BindLoot();
  VictoryViewElements* View() const;
  VictoryViewAnimator* ViewAnimator() const;

  std::shared_ptr<const LockingConfig> _lockingConfig;
};

}  // namespace planetbot
