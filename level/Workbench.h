#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"

namespace pb {
class BoxCollider;
class ParticleSystem;
}  // namespace pb

namespace planetbot {

class WorkbenchRing;

/// The in-level upgrade station: standing still beside it fills its ring, after which the
/// workbench offer opens. A chosen upgrade uses it up; an abandoned offer leaves it usable
/// once the robot has stepped out and in again.
class Workbench : public pb::Component {
 public:
  /// Lowest player level at which the workbench works (the tutorial level 0 shows it locked).
  static constexpr int UnlockLevel = 1;
  /// The object tag of the workbench's trigger, which the robot's crafting pose tests.
  static inline const std::string Tag = "Workbench";

  /// The ring completed: the offer opens and the level controller records the use.
  static inline pb::Event<> OnWorkbenchUsed;

  WorkbenchRing* Ring() const;
  bool Usable() const;

  void OnGameReady();
  void OnUpgradeSelected();
  void OnUpgradeAbandoned();

  static void Describe(pb::Fields<Workbench>& f);

  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowModel(bool active);

  pb::Handle<pb::GameObject> _modelActive;
  pb::Handle<pb::GameObject> _modelInactive;
  pb::Handle<pb::ParticleSystem> _groundParticles;
  pb::Handle<pb::BoxCollider> _collider;
  bool _proximity = false;
  pb::Handle<WorkbenchRing> _ui;
  pb::Subscription _onGameReady;
  pb::Subscription _onUpgradeSelected;
  pb::Subscription _onUpgradeAbandoned;
};

}  // namespace planetbot
