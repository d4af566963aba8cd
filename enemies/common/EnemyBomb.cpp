/*
 * Moves a thrown object along a parabola in fixed steps, then hands it to physics for a timed roll
 * and at the end calls the subclass hook. Start launches it from `Data`, which must be filled in
 * by then. FixedUpdate runs the two phases through `_flying` and `_rolling`; the body is kinematic
 * in flight, dynamic in the roll and kinematic again afterwards. The ground marker is a separate
 * object, removed at landing or in OnDestroy, whichever comes first.
 */
#include "enemies/common/EnemyBomb.h"

#include <limits>

#include "foundation/geometry/MathParabola.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/ForceMode.h"

namespace planetbot {

namespace {
// Shorter throws have no arc to follow: the flight ends at the first step.
constexpr float MinThrow = 1e-5f;
constexpr float RollImpulse = 10;

// Unit direction in the ground plane; zero when the points lie closer than MinThrow there, which
// avoids dividing by almost nothing.
pb::Vector3 GroundDirection(const pb::Vector3& from, const pb::Vector3& to) {
  pb::Vector3 g = to - from;
  g.y = 0;
  float length = pb::Vec3::Magnitude(g);
  return length < MinThrow ? pb::Vec3::Zero : g / length;
}
}  // namespace

void EnemyBomb::Awake() {
  _rigidbody = GetComponent<pb::Rigidbody>();
}

void EnemyBomb::Start() {
  _randomAngularVelocity = pb::Random::InsideUnitSphere() * _randomRotationSpeed;
  _rotation = pb::Random::Rotation();
  Launch();
  GetGameObject().Destroy(_maxLifeTime);
}

void EnemyBomb::Launch() {
  auto* body = _rigidbody.Get();
  if (body) body->SetIsKinematic(true);
  float distance = pb::Vec3::Distance(Data.Origin, Data.Destination);
  // Linear in the distance and not clamped: with the defaults a 7 m throw gets 2 + 5 * 7 / 14 =
  // 4.5, and one beyond `_maxDistance` rises above `_maxHeight`.
  float height = _minHeight + (_maxHeight - _minHeight) * distance / _maxDistance;
  GetTransform().SetPositionAndRotation(Data.Origin, pb::Quat::Identity);
  pb::Vector3 g = GroundDirection(Data.Origin, Data.Destination);
  _time = 0;
  _origin = Data.Origin;
  _height = height;
  _destination = Data.Destination - g * _landingOffset;
  _flying = true;
  // Share of the arc flown per second, taken from the full distance: a speed of 7 over 14 m gives
  // 0.5, so the flight lasts 2 s. A throw without length gets the largest float, which carries
  // `_time` past 1 in the first step.
  _relativeSpeed = distance >= MinThrow ? Data.Speed / distance : std::numeric_limits<float>::max();
  if (_groundSymbolTemplate.IsSet()) {
    // The template's own rotation: instantiated in place, then moved.
    if (auto* marker = pb::Engine::Current().Instantiate(_groundSymbolTemplate)) {
      marker->GetTransform().SetPosition(Data.Destination + _groundSymbolOffset);
      _groundSymbol = marker;
    }
  }
}

void EnemyBomb::FixedUpdate() {
  float dt = pb::Time::FixedDeltaTime();
  if (_flying) {
    _time += dt * _relativeSpeed;
    if (_time >= 1) {
      _flying = false;
      StartRoll();
    } else {
      pb::Vector3 point = MathParabola::Parabola(_origin, _destination, _height, _time);
      pb::Quaternion facing;
      if (_randomRotation) {
        _rotation = _rotation * pb::Quat::Euler(_randomAngularVelocity * dt);
        facing = _rotation;
      } else {
        pb::Vector3 step = point - GetTransform().GetPosition();
        // A step of almost no length has no direction to look along, so the present rotation
        // stays.
        facing = pb::Vec3::SqrMagnitude(step) > 1e-10f ? pb::Quat::LookRotation(step)
                                                       : GetTransform().GetRotation();
      }
      if (auto* body = _rigidbody.Get()) {
        body->MovePosition(point);
        body->MoveRotation(facing);
      } else {
        GetTransform().SetPositionAndRotation(point, facing);
      }
    }
  }
  if (_rolling && SimpleTimer::ExpiredOrNotRunning(_rollTimer)) {
    _rolling = false;
    if (auto* body = _rigidbody.Get()) body->SetIsKinematic(true);
    RemoveGroundSymbol();
    OnBombLanded();
  }
}

void EnemyBomb::StartRoll() {
  _rolling = true;
  pb::Vector3 g = GroundDirection(_origin, _destination);
  if (auto* body = _rigidbody.Get()) {
    body->SetIsKinematic(false);
    body->SetAngularVelocity(pb::Vec3::Zero);
    body->SetVelocity(g * _rollForce);
    // Comes on top of the velocity just set and adds 10 / mass to it, so a heavier bomb gains
    // less.
    body->AddForce(g * RollImpulse, pb::ForceMode::Impulse);
  }
  _rollTimer = SimpleTimer::CreateFromSeconds(_rollTime);
}

void EnemyBomb::RemoveGroundSymbol() {
  if (auto* marker = _groundSymbol.Get()) marker->Destroy();
  _groundSymbol.Reset();
}

void EnemyBomb::OnDestroy() {
  RemoveGroundSymbol();
}

}  // namespace planetbot
