/*
 * Moves a shot one fixed step at a time and spends it on its first trigger contact. `Start` copies
 * the velocity out of `Data`, so `Data` has to be filled before then; later changes to its
 * `FireVelocity` no longer steer the shot. A contact plays the impact effect, tries to hurt the
 * player and hides the bullet, then sets `_hit`, which stops both movement and further contacts
 * until the delayed destroy.
 */
#include "enemies/common/EnemyProjectile.h"

#include "backend/run/PlayerLoadout.h"
#include "enemies/core/EnemyState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "player/Player.h"

namespace planetbot {

namespace {
// The impact ray starts this far behind the shot and reaches twice as far, so it meets the
// surface even when the step carried the shot past it.
constexpr float HitRayBack = 5;
constexpr float HitRayLength = 10;

// Leaves `into` untouched for a vector shorter than about 1e-5, which has no direction to look
// along, so callers preload it with their fallback rotation.
bool Facing(const pb::Vector3& v, pb::Quaternion& into) {
  if (pb::Vec3::SqrMagnitude(v) < 1e-10f) return false;
  into = pb::Quat::LookRotation(v);
  return true;
}
}  // namespace

void EnemyProjectile::Awake() {
  _rigidbody = GetComponent<pb::Rigidbody>();
}

void EnemyProjectile::Start() {
  _spinDirection = 1;
  _fireVelocity = Data.FireVelocity;
  GetGameObject().Destroy(_maxLifeTime);
}

void EnemyProjectile::FixedUpdate() {
  if (_hit) return;
  float dt = pb::Time::FixedDeltaTime();
  pb::Transform& t = GetTransform();
  pb::Vector3 next = t.GetPosition() + _fireVelocity * dt;
  pb::Quaternion facing = t.GetRotation();
  Facing(_fireVelocity, facing);
  if (auto* body = _rigidbody.Get()) {
    body->MovePosition(next);
    body->MoveRotation(facing);
  } else {
    t.SetPositionAndRotation(next, facing);
  }
  // The turn comes after the move and so bends the next step: a `Spin` of 90 with a 0.02 s step
  // turns the velocity by 1.8 degrees.
  if (!pb::Mathf::Approximately(Data.Spin, 0))
    _fireVelocity = EnemyState::TurnAboutUp(_fireVelocity, Data.Spin * _spinDirection * dt);
}

void EnemyProjectile::OnTriggerEnter(pb::Collider& other) {
  // Two contacts reported after the same step: the first spends the shot.
  if (_hit) return;
  PlayHitVfx(other);
  if (TryDealDamage(other.GetTransform())) OnPlayerHit();
  HideBullet();
  // Set last, so `Hit()` still reads false inside `OnPlayerHit` and `HideBullet`.
  _hit = true;
  GetGameObject().Destroy(_destroyAfterHit);
}

float EnemyProjectile::CalculateDamage() const {
  if (PlayerLoadout::Instance().HasUniqueEffect(UniqueEffect::ReduceProjectileDamage))
    return Data.Damage * (1 - PlayerLoadout::Slightly);
  return Data.Damage;
}

bool EnemyProjectile::TryDealDamage(pb::Transform& target) {
  auto* player = target.GetGameObject().GetComponent<Player>();
  if (!player) return false;
  player->TakeDamage(CalculateDamage(), PlayerDamageSource::Default);
  return true;
}

void EnemyProjectile::PlayHitVfx(pb::Collider& other) {
  auto* particles = _hitParticles.Get();
  if (!particles) return;
  pb::Transform& t = GetTransform();
  pb::Vector3 forward = t.Forward();
  pb::RaycastHit hit;
  // The ray covers 5 units behind the shot to 5 ahead of it. A miss only skips the effect; the
  // contact still counts.
  if (!other.Raycast(t.GetPosition() - forward * HitRayBack, forward, hit, HitRayLength)) return;
  pb::Quaternion facing = pb::Quat::Identity;
  Facing(hit.Normal, facing);
  particles->GetTransform().SetPositionAndRotation(hit.Point, facing);
  particles->Play();
}

void EnemyProjectile::HideBullet() {
  if (auto* bullet = _bulletParticles.Get()) bullet->GetGameObject().SetActive(false);
}

}  // namespace planetbot
