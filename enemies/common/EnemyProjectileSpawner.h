#pragma once

#include <cstdint>
#include <optional>

#include "enemies/common/EnemyProjectile.h"
#include "foundation/effects/ProjectileMuzzleVfx.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// An enemy's muzzle: fires projectiles of its template along its forward axis, with a
/// horizontal spread of up to `_dispersion` degrees and its `_spin`, and plays its flash.
///
/// Each call answers the projectile it made (already carrying its `Data`), or null when the
/// template is unset or did not build one.
class EnemyProjectileSpawner : public pb::Component {
 public:
  /// One shot; `colliderInstanceID` names a collider it may hit besides the robot.
  EnemyProjectile* SpawnProjectile(float damage, float speed, std::optional<int32_t> colliderInstanceID);
  /// One shot of a volley: the velocity is turned `rotateDegrees` about the vertical after the
  /// spread (clockwise seen from above for positive degrees).
  EnemyProjectile* SpawnProjectile(float damage, float speed, float rotateDegrees);
  /// An integer third argument would silently pick the volley form: name the id as an
  /// optional, or the degrees as a float.
  EnemyProjectile* SpawnProjectile(float damage, float speed, int32_t) = delete;

  static void Describe(pb::Fields<EnemyProjectileSpawner>& f) {
    f.Field("_projectile", &EnemyProjectileSpawner::_projectile)
        .Field("_dispersion", &EnemyProjectileSpawner::_dispersion)
        .Field("_spin", &EnemyProjectileSpawner::_spin)
        .Field("_muzzleFlash", &EnemyProjectileSpawner::_muzzleFlash);
  }

 private:
  EnemyProjectile* Spawn(float damage, float speed, float rotateDegrees,
                         std::optional<int32_t> colliderInstanceID);

  pb::Prefab _projectile;                        ///< a template whose root carries an `EnemyProjectile`
  float _dispersion = 0;                         ///< degrees of spread, >= 0
  float _spin = 0;                               ///< copied into each shot's `Spin`
  pb::Handle<ProjectileMuzzleVfx> _muzzleFlash;  ///< may be none
};

}  // namespace planetbot
