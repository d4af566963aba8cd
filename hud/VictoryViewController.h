#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "hud/IVictoryViewEvents.h"
#include "platform/core/Component.h"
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
class VictoryViewController : public pb::Component, public IVictoryViewEvents {
 public:
  bool Hidden() const { return _hidden; }
  /// Presents the view; only while hidden.
  void Show();
  /// Hides and resets the view; only while shown.
  void Hide();
  void OnOpenChestClick() override;

  static void Describe(pb::Fields<VictoryViewController>& f) {
    f.Field("_inventoryConfig", &VictoryViewController::_inventoryConfig)
        .Field("_lockingConfig", &VictoryViewController::_lockingConfig)
        .Field("_particlesDelay1", &VictoryViewController::_particlesDelay1)
        .Field("_particlesDelay2", &VictoryViewController::_particlesDelay2);
    f.Method("Show", &VictoryViewController::Show).Method("Hide", &VictoryViewController::Hide);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void BindLoot();

  std::shared_ptr<const InventoryConfig> _inventoryConfig;
  std::shared_ptr<const LockingConfig> _lockingConfig;
  float _particlesDelay1 = 2;      ///< seconds from `Show` to the coin burst
  float _particlesDelay2 = 1.25f;  ///< extra seconds of the tech-part burst after a coin burst
  bool _hidden = false;
  pb::Handle<ResourceBarController> _resourceBarController;
  pb::Handle<ParticlesController> _particlesController;
  pb::Handle<GlobalColors> _colors;
  pb::Handle<VictoryViewElements> _elements;
  pb::Handle<VictoryViewAnimator> _viewAnimator;
  SimpleTimerRef _particlesTimer1, _particlesTimer2;
};

}  // namespace planetbot
