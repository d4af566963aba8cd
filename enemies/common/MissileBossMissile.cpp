/*
 * Carries a lobbed missile along an arc whose parameter runs from 0 at the origin to 1 at the
 * destination. `Start` derives arc height and relative speed from `Data`, which therefore has to
 * be written before it. `_active` is set there and cleared by `Explode`; steps and contacts both
 * check it, so the missile blows up once. `Explode` shows the effects, deals the damage and takes
 * the landing marker away.
 */
#include "enemies/common/MissileBossMissile.h"

#include <algorithm>
#include <limits>

#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/MathParabola.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MissileBossMissile);

namespace {
// Shorter launches have no arc to follow: the missile explodes at the first step.
constexpr float MinLaunch = 1e-5f;
}  // namespace

void MissileBossMissile::Awake() {
  _rigidbody = GetComponent<pb::Rigidbody>();
}

void MissileBossMissile::Start() {
  GetGameObject().Destroy(_maxLifeTime);
  float distance = pb::Vec3::Distance(Data.Origin, Data.Destination);
  // A launcher without a full-height distance throws at full height rather than at infinity.
  float ratio = Data.MaxDistance > 0 ? distance / Data.MaxDistance : 1;
  // With heights 2 and 7 and a `MaxDistance` of 20, a launch of 10 m gives 4.5. The ratio is not
  // capped, so 40 m gives 12.
  _height = _minHeight + (_maxHeight - _minHeight) * ratio;
  if (auto* body = _rigidbody.Get()) body->SetIsKinematic(true);
  GetTransform().SetPositionAndRotation(Data.Origin, pb::Quat::Identity);
  if (auto* trail = _trailParticles.Get()) trail->Play();
  _origin = Data.Origin;
  _destination = Data.Destination;
  _time = 0;
  _active = true;
  // Share of the path covered per second: 10 m/s over 20 m is 0.5, a flight of about 2 s however
  // high the arc.
  _relativeSpeed = distance >= MinLaunch ? Data.Speed / distance : std::numeric_limits<float>::max();
  if (_groundSymbolTemplate.IsSet())
    _groundSymbol =
        pb::Engine::Current().Instantiate(_groundSymbolTemplate, Data.Destination, pb::Quat::Identity);
}

void MissileBossMissile::FixedUpdate() {
  if (!_active) return;
  _time += pb::Time::FixedDeltaTime() * _relativeSpeed;
  // Tested before the move, so the blast is centred where the missile stands, not placed on
  // `_destination`.
  if (_time >= 1) {
    Explode();
    return;
  }
  pb::Vector3 point = MathParabola::Parabola(_origin, _destination, _height, _time);
  pb::Transform& t = GetTransform();
  // The nose follows the line from the current position to the next point, so it tilts with the
  // arc.
  pb::Vector3 step = point - t.GetPosition();
  pb::Quaternion facing =
      pb::Vec3::SqrMagnitude(step) > 1e-10f ? pb::Quat::LookRotation(step) : t.GetRotation();
  if (auto* body = _rigidbody.Get()) {
    body->MovePosition(point);
    body->MoveRotation(facing);
  } else {
    t.SetPositionAndRotation(point, facing);
  }
}

void MissileBossMissile::OnTriggerEnter(pb::Collider& /*other*/) {
  if (_active) Explode();
}

void MissileBossMissile::Explode() {
  // Cleared before the effects and the damage, so a contact arriving meanwhile cannot set off a
  // second blast.
  _active = false;
  if (auto* model = _model.Get()) model->SetActive(false);
  pb::Vector3 at = GetTransform().GetPosition();
  if (auto* explosion = _explosionParticles.Get()) {
    // Effects are kept at or above height 0: a blast at y -0.3 shows at 0, one at y 2 stays at 2,
    // while the crack below lies at 0 in both cases.
    explosion->GetTransform().SetPositionAndRotation({at.x, std::max(at.y, 0.0f), at.z}, pb::Quat::Identity);
    explosion->Play();
  }
  if (auto* crack = _groundCrackParticles.Get()) {
    crack->GetTransform().SetPositionAndRotation({at.x, 0, at.z}, pb::Quat::Identity);
    crack->Play();
  }
  DealDamage();
  RemoveGroundSymbol();
  GetGameObject().Destroy(_destroyAfterExplosion);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_MissileBoss_Hit();
}

void MissileBossMissile::DealDamage() {
  pb::Vector3 at = GetTransform().GetPosition();
  for (pb::Collider* c : pb::Physics::OverlapSphere(at, Data.Radius, pb::LayerMask::GetMask({"Players"}))) {
    if (!Vector3Extensions::LineOfSight(at, c->GetTransform().GetPosition())) continue;
    if (auto* player = c->GetGameObject().GetComponent<Player>())
      player->TakeDamage(Data.Damage, PlayerDamageSource::Default);
  }
}

void MissileBossMissile::RemoveGroundSymbol() {
  if (auto* marker = _groundSymbol.Get()) marker->Destroy();
  // Forgetting the marker lets `OnDestroy` repeat this call after an explosion without effect.
  _groundSymbol.Reset();
}

// Covers a missile that goes before exploding, for instance when its lifetime runs out.
void MissileBossMissile::OnDestroy() {
  RemoveGroundSymbol();
}

}  // namespace planetbot
