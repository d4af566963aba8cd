/*
 * Turns a fire request into one projectile. Both public overloads feed `Spawn`, which spreads the
 * muzzle's forward axis into a velocity, turns it for a volley, builds the template facing along
 * it and fills the shot's `Data`. The flash plays whether or not a projectile was made, so a null
 * result does not mean the muzzle stayed dark.
 */
#include "enemies/common/EnemyProjectileSpawner.h"

#include "enemies/core/EnemyState.h"
#include "foundation/geometry/DispersionUtility.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemyProjectileSpawner);

EnemyProjectile* EnemyProjectileSpawner::SpawnProjectile(float damage, float speed,
                                                         std::optional<int32_t> colliderInstanceID) {
  // Zero degrees skips the turn in `Spawn`, which leaves the spread alone to shape the direction.
  return Spawn(damage, speed, 0, colliderInstanceID);
}

EnemyProjectile* EnemyProjectileSpawner::SpawnProjectile(float damage, float speed, float rotateDegrees) {
  return Spawn(damage, speed, rotateDegrees, std::nullopt);
}

EnemyProjectile* EnemyProjectileSpawner::Spawn(float damage, float speed, float rotateDegrees,
                                               std::optional<int32_t> colliderInstanceID) {
  pb::Transform& muzzle = GetTransform();
  pb::Vector3 v = DispersionUtility::CalculateVelocity(muzzle.Forward(), speed, _dispersion);
  if (rotateDegrees != 0) v = EnemyState::TurnAboutUp(v, rotateDegrees);
  // A velocity near zero has no direction to look along, so the shot takes the muzzle's rotation.
  pb::Quaternion facing =
      pb::Vec3::SqrMagnitude(v) > 1e-10f ? pb::Quat::LookRotation(v) : muzzle.GetRotation();
  EnemyProjectile* projectile = nullptr;
  if (_projectile.IsSet()) {
    if (auto* go = pb::Engine::Current().Instantiate(_projectile, muzzle.GetPosition(), facing)) {
      projectile = go->GetComponent<EnemyProjectile>();
      // In place before the shot's first run, which reads it.
      if (projectile) projectile->Data = {damage, _spin, muzzle.GetPosition(), v, colliderInstanceID};
    }
  }
  if (auto* flash = _muzzleFlash.Get()) flash->Play();
  return projectile;
}

}  // namespace planetbot
