#pragma once

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/LineRenderer.h"

namespace pb {
class Transform;
}

namespace planetbot {

/// A damaging beam along a muzzle's forward axis (drawn in the renderer's local space). While
/// shown it reaches the first cover, ramp or robot within its range and hurts the robot at
/// once and then every `_damageInterval` seconds it stays in the beam; hiding resets that.
class EnemyLaserLine : public pb::Component {
 public:
  /// When hidden: keeps the three values and shows the beam. A shown beam keeps its values.
  void Show(float range, float damage, float damageInterval);
  /// When shown: hides the beam and drops the damage interval.
  void Hide();
  /// Restarts the interval and hurts `other` when it carries the robot's hit points; nothing
  /// while the interval runs.
  void DealDamage(pb::Transform& other);

  bool Hidden() const { return _hidden; }
  float Range() const { return _range; }
  float Damage() const { return _damage; }
  float DamageInterval() const { return _damageInterval; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float _range = 0;           ///< metres
  float _damage = 0;          ///< hit points per touch
  float _damageInterval = 0;  ///< seconds between two touches
  pb::Handle<pb::LineRenderer> _line;
  bool _hidden = true;
  SimpleTimerRef _damageTimer;
};

}  // namespace planetbot
