/*
 * Burns a short fuse from Start and then blasts players and enemies in sight. Update calls Explode
 * at expiry, and Explode deals the damage and spawns the effect. Enemies get an EnemyDamage with a
 * push away from the piece, players the plain amount. Distance doesn't change either.
 */
#include "enemies/ExplosiveDroid/ExplosiveDroidBomb.h"

#include "enemies/core/EnemyHealth.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ExplosiveDroidBomb);

void ExplosiveDroidBomb::Start() {
  _explodeTimer = SimpleTimer::CreateFromSeconds(_explodeTime);
}

void ExplosiveDroidBomb::Update() {
  if (!SimpleTimer::Expired(_explodeTimer)) return;
  _explodeTimer.reset();
  Explode();
}

float ExplosiveDroidBomb::Damage() const {
  return _stats ? _stats->GetBombDamage() : 0;
}

void ExplosiveDroidBomb::Explode() {
  // Explode is public and can be called before the fuse has burnt; the flag keeps it to one blast.
  if (_exploded) return;
  _exploded = true;
  // The lines below still read this object's transform, so the removal must not take effect before
  // the method returns.
  GetGameObject().Destroy();
  DealDamage();
  if (_explosionTemplate.IsSet())
    if (auto* effect = pb::Engine::Current().Instantiate(_explosionTemplate, GetTransform().GetPosition(),
                                                         pb::Quat::Identity))
      effect->Destroy(5);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ExplosiveEnemy_BombExplode();
}

void ExplosiveDroidBomb::DealDamage() {
  // Without stats there is no radius to search, so the piece hurts nothing but still shows its
  // effect.
  if (!_stats) return;
  const pb::Vector3 at = GetTransform().GetPosition();
  for (pb::Collider* c : pb::Physics::OverlapSphere(at, _stats->BombDamageRadius,
                                                    pb::LayerMask::GetMask({"Players", "Enemies"}))) {
    pb::GameObject& object = c->GetGameObject();
    if (!Vector3Extensions::LineOfSightV2(at, c->GetTransform().GetPosition())) continue;
    if (auto* health = object.GetComponent<EnemyHealth>()) {
      health->TakeDamage(CalculateDamage(c->GetTransform()));
    } else if (auto* player = object.GetComponent<Player>()) {
      player->TakeDamage(Damage(), PlayerDamageSource::Default);
    }
  }
}

EnemyDamage ExplosiveDroidBomb::CalculateDamage(const pb::Transform& enemy) const {
  pb::Vector3 away = enemy.GetPosition() - GetTransform().GetPosition();
  // The push is kept level. An offset of (3, 2, 4) becomes (3, 0, 4) with length 5, so the
  // direction is (0.6, 0, 0.8), and a knockback of 0.1 makes it (0.06, 0, 0.08).
  away.y = 0;
  float length = pb::Vec3::Magnitude(away);
  // An enemy right above or below the piece has no level direction, so it gets no push instead of
  // a division by zero.
  pb::Vector3 push = length < 0.00001f ? pb::Vector3{0, 0, 0} : away / length;
  float knockback = _stats ? _stats->BombKnockback : 0;
  return EnemyDamage(Damage(), {0, 1, 0}, EnemyDamageSource::EnemyPart, push * knockback, 0);
}

}  // namespace planetbot
