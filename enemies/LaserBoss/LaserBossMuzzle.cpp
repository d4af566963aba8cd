/*
 * Drives one laser bone through idle, aim and shoot. Calls from the boss's states only change the
 * state and pick rotations; LateUpdate does the turning and writes the bone. A sweep that reaches
 * its end returns to idle by itself, which is how the boss learns that the attack is over.
 */
#include "enemies/LaserBoss/LaserBossMuzzle.h"

#include "enemies/core/EnemyState.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LaserBossMuzzle);

namespace {
// A sweep is over once the bone is this close to its end, degrees.
constexpr float SweepEndAngle = 1;
}  // namespace

// The muzzle's stats pointer is separate from the boss's; without one, default values apply.
const LaserBossStats& LaserBossMuzzle::Stats() const {
  static const LaserBossStats defaults;
  return _stats ? *_stats : defaults;
}

pb::Quaternion LaserBossMuzzle::Pose(float yaw) const {
  return pb::Quat::Euler(90, yaw * _direction, 0);
}

// The sweep's poses are computed once here, so later changes to the angles have no effect, while
// speeds are read on each LateUpdate.
void LaserBossMuzzle::Start() {
  const LaserBossStats& s = Stats();
  _startRotationSingle = Pose(s.GetStartAngle(false));
  _endRotationSingle = Pose(s.GetEndAngle(false));
  _startRotationDouble = Pose(s.GetStartAngle(true));
  _endRotationDouble = Pose(s.GetEndAngle(true));
  _currentRotation = Pose(0);
}

void LaserBossMuzzle::Aim(bool doubleAttack) {
  if (_state != LaserBossMuzzleState::Idle) return;
  _state = LaserBossMuzzleState::Aim;
  _aimRotation = doubleAttack ? _startRotationDouble : _startRotationSingle;
  _targetRotation = doubleAttack ? _endRotationDouble : _endRotationSingle;
}

void LaserBossMuzzle::CancelAim() {
  if (_state == LaserBossMuzzleState::Aim) _state = LaserBossMuzzleState::Idle;
}

void LaserBossMuzzle::Shoot(float delay) {
  if (_state != LaserBossMuzzleState::Aim) return;
  _state = LaserBossMuzzleState::Shoot;
  _shootTimer = SimpleTimer::CreateFromSeconds(delay);
}

void LaserBossMuzzle::CancelShoot() {
  if (_state != LaserBossMuzzleState::Shoot) return;
  _state = LaserBossMuzzleState::Idle;
  _shootTimer.reset();
  HideLaser();
}

void LaserBossMuzzle::HideLaser() {
  if (auto* line = _laserLine.Get()) line->Hide();
}

void LaserBossMuzzle::LateUpdate() {
  const LaserBossStats& s = Stats();
  switch (_state) {
    case LaserBossMuzzleState::Idle:
      _currentRotation = EnemyState::TurnTowards(_currentRotation, Pose(0), s.LaserAimAngularSpeed);
      break;
    case LaserBossMuzzleState::Aim:
      _currentRotation = EnemyState::TurnTowards(_currentRotation, _aimRotation, s.LaserAimAngularSpeed);
      break;
    case LaserBossMuzzleState::Shoot:
      // The blink before the beam: the bone holds where the aim left it.
      if (SimpleTimer::Running(_shootTimer)) return;
      // The timer is still set only on the first update after the delay, so the beam is shown once
      // per shot.
      if (_shootTimer) {
        _shootTimer.reset();
        if (auto* line = _laserLine.Get())
          line->Show(s.LaserRange, s.GetLaserDamage(), s.LaserDamageInterval);
      }
      // By default a single sweep turns from 15 to -35 degrees, 50 in all; at 20 degrees a second
      // it ends after about 2.45 seconds, 1 degree short.
      _currentRotation = EnemyState::TurnTowards(_currentRotation, _targetRotation, s.LaserAngularSpeed);
      if (pb::Quat::Angle(_currentRotation, _targetRotation) < SweepEndAngle) {
        HideLaser();
        _state = LaserBossMuzzleState::Idle;
      }
      break;
  }
  if (auto* bone = _weaponBone.Get()) bone->GetTransform().SetLocalRotation(_currentRotation);
}

}  // namespace planetbot
