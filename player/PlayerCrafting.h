#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Animator.h"
#include "player/WorkbenchConfig.h"

namespace planetbot {

class PlayerWeapon;

/// The robot's workbench upgrades: receives the offer's choice (`PlayerControls`'
/// `OnUpgradeSelected` and `OnUpgradeAbandoned`, which the offer's `WorkbenchUI` events name)
/// and holds the chances and flags the blaster, the cone blast and the missiles read. They
/// start at zero and only grow during the level. While the robot idles at a workbench out of
/// combat it takes the crafting pose (weapon hidden, no blaster fire).
class PlayerCrafting : public pb::Component {
 public:
  float PrimaryRicochetChance() const { return _primaryRicochetChance; }
  float PrimaryCriticalChance() const { return _primaryCriticalChance; }
  bool MissileAreaEnabled() const { return _missileAreaEnabled; }
  bool MissileSplitEnabled() const { return _missileSplitEnabled; }
  bool MissileConfuseEnabled() const { return _missileConfuseEnabled; }
  bool ShotgunChillEnabled() const { return _shotgunChillEnabled; }
  bool ShotgunFinishingTouch() const { return _shotgunFinishingTouch; }
  /// The crafting pose is on.
  bool Crafting() const { return _crafting; }
  /// Whether the pose should be on now: idle, at a workbench, no marked enemy chasing.
  bool IsCrafting() const;
  /// Whether the robot stands in a workbench's volume with the offer still open to it.
  bool AtWorkbench() const { return _workbench; }

  /// Grants an upgrade for the rest of the level; a value outside the enumeration raises a
  /// not-implemented error.
  void OnUpgradeSelected(WorkbenchUpgrade type);
  void OnUpgradeAbandoned();

  static void Describe(pb::Fields<PlayerCrafting>& f) {
    f.Field("_stats", &PlayerCrafting::_stats).Field("_animator", &PlayerCrafting::_animator);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

 private:
  const WorkbenchConfig& Stats() const;

  float _primaryRicochetChance = 0;
  float _primaryCriticalChance = 0;
  bool _missileAreaEnabled = false;
  bool _missileSplitEnabled = false;
  bool _missileConfuseEnabled = false;
  bool _shotgunChillEnabled = false;
  bool _shotgunFinishingTouch = false;
  std::shared_ptr<const WorkbenchConfig> _stats;
  pb::Handle<pb::Animator> _animator;
  pb::Handle<PlayerWeapon> _weapon;
  bool _workbench = false;
  bool _crafting = false;
  pb::Subscription _onSelected, _onAbandoned;
};

}  // namespace planetbot
