/*
 * Flies a homing missile in fixed steps, bursts it on its first contact with a collider that is no
 * trigger, and removes it when a timer runs out. Start copies the turning speed out of Data, so
 * the launcher must have filled Data by then. The one life timer serves twice, first as the limit
 * on flight and then as the time left for the explosion to play.
 */
#include "enemies/HomingTurret/HomingTurretProjectile.h"

#include <algorithm>

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(HomingTurretProjectile);

void HomingTurretProjectile::Awake() {
  _rigidbody = GetComponent<pb::Rigidbody>();
}

void HomingTurretProjectile::OnEnable() {
  _lifeTimer = SimpleTimer::CreateFromSeconds(_maxLifeTime);
}

void HomingTurretProjectile::OnDisable() {
  _lifeTimer.reset();
}

void HomingTurretProjectile::Start() {
  _initialRotation = GetTransform().GetRotation();
  _angularSpeed = Data.AngularSpeed;
  if (auto* trail = _trailParticles.Get()) trail->Play();
}

void HomingTurretProjectile::Update() {
  if (!SimpleTimer::Expired(_lifeTimer)) return;
  _lifeTimer.reset();
  GetGameObject().Destroy();
}

void HomingTurretProjectile::FixedUpdate() {
  if (!_active) return;
  const float dt = pb::Time::FixedDeltaTime();
  auto* body = _rigidbody.Get();
  pb::Transform& t = GetTransform();
  pb::Vector3 position = body ? body->GetPosition() : t.GetPosition();
  pb::Quaternion rotation = body ? body->GetRotation() : t.GetRotation();
  pb::Vector3 forward = rotation * pb::Vec3::Forward;  // the step goes along the heading before the turn
  // Without its target the missile keeps its heading.
  if (auto* target = Data.Target.Get()) {
    pb::Vector3 aim = target->GetTransform().GetPosition() + pb::Vec3::Up * TargetHeight - position;
    // Each fixed step spent past the limit lowers the turning speed for good. At 60 degrees a
    // second and a fade of 120, turning is gone after 0.5 s, and coming back within the limit
    // doesn't restore it.
    if (pb::Quat::Angle(rotation, _initialRotation) > Data.MaxAngle)
      _angularSpeed = std::max(0.0f, _angularSpeed - Data.AngularDeceleration * dt);
    if (pb::Vec3::SqrMagnitude(aim) > 1e-10f)
      rotation = pb::Quat::RotateTowards(rotation, pb::Quat::LookRotation(aim), _angularSpeed * dt);
  }
  pb::Vector3 next = position + forward * (Data.Speed * dt);
  if (body) {
    body->MovePosition(next);
    body->MoveRotation(rotation);
  } else {
    t.SetPositionAndRotation(next, rotation);
  }
}

void HomingTurretProjectile::OnTriggerEnter(pb::Collider& other) {
  // Trigger volumes (an open valve, a pickup's reach) are no surface to burst on.
  if (!_active || other.IsTrigger) return;
  // Cleared first so that a second contact can't hurt or explode again; it also stops FixedUpdate
  // from moving the missile.
  _active = false;
  if (auto* player = other.GetGameObject().GetComponent<Player>())
    player->TakeDamage(Data.Damage, Data.DamageSource);
  // Replaces what is left of the flight limit, so a hit 4.9 s into a 5 s flight still gets its
  // full explosion time.
  _lifeTimer = SimpleTimer::CreateFromSeconds(_destroyAfterExplosion);
  if (auto* trail = _trailParticles.Get()) trail->Stop();
  if (auto* explosion = _explosionParticles.Get()) explosion->Play();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_HomingTurret_ProjectileHit();
  if (auto* model = _model.Get()) model->SetActive(false);
}

}  // namespace planetbot
