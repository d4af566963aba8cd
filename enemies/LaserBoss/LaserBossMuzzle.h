#pragma once

#include <memory>

#include "enemies/LaserBoss/LaserBossStats.h"
#include "enemies/common/EnemyLaserLine.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

enum class LaserBossMuzzleState { Idle = 0, Aim = 1, Shoot = 2 };

/// One shoulder laser of the laser boss. It turns its weapon bone after the frame's other work:
/// to the rest pose while idle, to the sweep's start while aiming, and along the sweep once the
/// shot's delay is over, with its beam shown until the sweep's end.
///
/// The bone rests at local Euler (90, 0, 0) and sweeps at (90, yaw x `_direction`, 0); the beam
/// sits on a child turned (-90, 0, 0), so it points along the bone's up axis: along the boss's
/// forward at rest, turned clockwise seen from above for a positive yaw. A `_direction` of -1
/// mirrors the muzzle.
class LaserBossMuzzle : public pb::Component {
 public:
  bool IsIdle() const { return _state == LaserBossMuzzleState::Idle; }
  /// Sweeping: shooting and past the shot's delay.
  bool IsShooting() const {
    return _state == LaserBossMuzzleState::Shoot && !SimpleTimer::Running(_shootTimer);
  }
  LaserBossMuzzleState State() const { return _state; }
  float Direction() const { return _direction; }
  EnemyLaserLine* LaserLine() const { return _laserLine.Get(); }

  /// Only from idle: aims at the start of the single or double sweep.
  void Aim(bool doubleAttack);
  /// Only while aiming: back to idle.
  void CancelAim();
  /// Only while aiming: the sweep starts after `delay` seconds.
  void Shoot(float delay);
  /// Only while shooting: back to idle with the beam hidden.
  void CancelShoot();

  static void Describe(pb::Fields<LaserBossMuzzle>& f) {
    f.Field("_stats", &LaserBossMuzzle::_stats)
        .Field("_laserLine", &LaserBossMuzzle::_laserLine)
        .Field("_direction", &LaserBossMuzzle::_direction)
        .Field("_weaponBone", &LaserBossMuzzle::_weaponBone);
  }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  const LaserBossStats& Stats() const;
  pb::Quaternion Pose(float yaw) const;
  void HideLaser();

  std::shared_ptr<const LaserBossStats> _stats;
  pb::Handle<EnemyLaserLine> _laserLine;
  float _direction = 1;  ///< 1 or -1: multiplies every yaw of this muzzle
  pb::Handle<pb::GameObject> _weaponBone;
  LaserBossMuzzleState _state = LaserBossMuzzleState::Idle;
  SimpleTimerRef _shootTimer;
  pb::Quaternion _startRotationSingle = pb::Quat::Identity;
  pb::Quaternion _endRotationSingle = pb::Quat::Identity;
  pb::Quaternion _startRotationDouble = pb::Quat::Identity;
  pb::Quaternion _endRotationDouble = pb::Quat::Identity;
  pb::Quaternion _targetRotation = pb::Quat::Identity;
  pb::Quaternion _currentRotation = pb::Quat::Identity;
  pb::Quaternion _aimRotation = pb::Quat::Identity;
};

}  // namespace planetbot
