/*
 * Takes a barrel from push to blast. Knockback starts the burn timer and frees the body, Update
 * waits for the timer, and Explode deals the damage, spawns the debris and destroys the object.
 * Explode can also be called directly, without a burn before it.
 */
#include "level/Barrel.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "level/BarrelExplode.h"
#include "level/HazardTargets.h"
#include "level/ISectionEnemy.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Barrel);

void Barrel::Awake() {
  _rigidbody = GetComponent<pb::Rigidbody>();
}

void Barrel::Start() {
  // Kinematic until lit, so physics forces do not move the barrel; Knockback has to lift this
  // before it adds its impulse.
  if (auto* body = _rigidbody.Get()) body->SetIsKinematic(true);
}

void Barrel::Knockback(const pb::Vector3& push) {
  // A push during the burn is dropped whole: it neither restarts the timer nor shoves the barrel
  // again.
  if (_exploded || IsIgnited() || pb::Vec3::Magnitude(push) < _knockbackThreshold) return;
  _explodeTimer = SimpleTimer::CreateFromSeconds(_explodeAfter);
  if (auto* fire = _fireParticles.Get()) fire->Play();
  if (auto* body = _rigidbody.Get()) {
    body->SetIsKinematic(false);
    body->AddForce(push, pb::ForceMode::Impulse);
  }
}

void Barrel::Update() {
  if (_explodeTimer && SimpleTimer::Expired(_explodeTimer)) Explode();
}

void Barrel::Explode() {
  if (_exploded) return;
  // Set before Blast, so a call back into Explode or Knockback while the hits are dealt returns at
  // once.
  _exploded = true;
  _explodeTimer.reset();
  Blast();
  pb::Transform& t = GetTransform();
  if (_shatterTemplate.IsSet()) {
    pb::GameObject* debris =
        pb::Engine::Current().Instantiate(_shatterTemplate, t.GetPosition(), t.GetRotation());
    if (auto* shatter = debris ? debris->GetComponent<BarrelExplode>() : nullptr)
      shatter->Play();
    else
      pb::Log::Error("Barrel " + GetGameObject().GetName() + ": debris template \"" + _shatterTemplate.Path +
                     "\" has no debris.");
  }
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Barrel_Exploded();
  GetGameObject().Destroy();
}

void Barrel::Blast() {
  const pb::Vector3 position = GetTransform().GetPosition();
  // The search is centred at height 0, while line of sight below starts from the barrel's real
  // height.
  const pb::Vector3 ground(position.x, 0, position.z);
  for (const HazardTarget& target : HazardTargets::Find(ground, _damageRadius, {"Enemies"})) {
    if (!target.Enemy || !Vector3Extensions::LineOfSight(position, target.Position)) continue;
    // A collider reaching in from beyond the radius gets the edge values, never less.
    float t =
        pb::Mathf::Clamp01(1 - Vector3Extensions::GroundDistance(position, target.Position) / _damageRadius);
    HazardHit hit;
    // With the defaults, a target 3 m away has t = 1 - 3/6 = 0.5, so it takes 250 + 0.5 * 150 =
    // 325 damage and a push of 1.5; at 6 m or more it takes 250 and 1.
    hit.Damage = static_cast<float>(_minDamage) + t * static_cast<float>(_maxDamage - _minDamage);
    hit.Knockback = HazardTargets::GroundDirection(position, target.Position) *
                    (_minKnockback + t * (_maxKnockback - _minKnockback));
    hit.Source = HazardSource::Barrel;
    target.Enemy->TakeHazardHit(hit);
  }
}

}  // namespace planetbot
