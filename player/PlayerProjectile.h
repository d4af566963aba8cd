#pragma once

#include <optional>
#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/ScenePool.h"
#include "platform/physics/Rigidbody.h"
#include "platform/presentation/ParticleSystem.h"
#include "platform/presentation/TrailRenderer.h"
#include "player/WeaponTargets.h"

namespace pb {
class Collider;
}

namespace planetbot {

class PlayerProjectileSpawner;

/// One blaster shot.
struct PlayerProjectileData {
  float PrimaryRange = 12;  ///< radius of the ricochet search
  float Damage = 0;
  float Knockback = 0;  ///< knockback length per hit
  bool ChillEnabled = false;
  float Chill = 0;  ///< seconds of chill of a critical hit
  pb::Vector3 FirePosition{0, 0, 0};
  pb::Vector3 FireVelocity{0, 0, 0};  ///< its length is the speed a ricochet keeps
  bool RicochetEnabled = false;
};

/// A pooled blaster shot: flies straight at constant speed (a swept kinematic body, so it
/// cannot step over a thin cover or past an enemy's side), hurts the first enemy it touches
/// and, when its shot allows, bounces once to another enemy in sight. It stops on anything
/// else its layer touches and goes back to its spawner's pool 2.5 s after an impact, 5 s
/// after launch without one; with no spawner left (the level went) it destroys itself.
class PlayerProjectile : public pb::Component {
 public:
  const PlayerProjectileData& Data() const { return _data; }
  /// Stores the shot, takes its velocity and clears the ricochet.
  void SetData(const PlayerProjectileData& data);
  PlayerProjectileSpawner* Pool() const { return _pool.Get(); }
  void SetPool(PlayerProjectileSpawner* pool) { _pool = pool; }
  pb::Vector3 Velocity() const { return _fireVelocity; }
  bool Ricocheted() const { return _ricochet; }
  bool Stopped() const { return _hit; }

  /// Returns to the pool `seconds` from now.
  void ReleaseAfter(float seconds);
  void PlayHitVfx(pb::Collider& other);
  /// Hurts the enemy the collider belongs to; false when it is none.
  bool TryDealDamage(pb::Collider& other);
  /// Turns towards another enemy in sight; false when the shot may not or none is found.
  bool Ricochet(pb::Collider& currentHit);
  bool FindNextTarget(pb::Collider& currentHit, WeaponHit& target);

  static void Describe(pb::Fields<PlayerProjectile>& f) {
    f.Field("_bulletVfx", &PlayerProjectile::_bulletVfx)
        .Field("_trail", &PlayerProjectile::_trail)
        .Field("_hitParticles", &PlayerProjectile::_hitParticles)
        .Field("_ricochetParticles", &PlayerProjectile::_ricochetParticles)
        .Field("_destroyAfterHit", &PlayerProjectile::_destroyAfterHit)
        .Field("_maxLifeTime", &PlayerProjectile::_maxLifeTime);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(pb::Collider& other) override;

 private:
  void ReturnToPool();

  pb::Handle<pb::GameObject> _bulletVfx;
  pb::Handle<pb::TrailRenderer> _trail;
  pb::Handle<pb::ParticleSystem> _hitParticles;
  pb::Handle<pb::ParticleSystem> _ricochetParticles;
  float _destroyAfterHit = 2.5f;  ///< seconds from impact to return, >= 0
  float _maxLifeTime = 5;         ///< seconds from launch to return without impact, >= 0
  pb::Handle<PlayerProjectileSpawner> _pool;
  pb::Handle<pb::Rigidbody> _rigidbody;
  PlayerProjectileData _data;
  pb::Vector3 _fireVelocity{0, 0, 0};
  bool _ricochet = false;
  bool _hit = false;
  std::optional<SimpleTimer> _lifeTimer;
  std::vector<WeaponHit> _candidates;  // reused by the ricochet search
};

/// The muzzle's projectile pool: 10 shots made ahead of need, at most 100 kept idle.
class PlayerProjectileSpawner : public pb::Component {
 public:
  static constexpr int InitialCapacity = 10;
  static constexpr int MaxSize = 100;

  /// A shot from the pool at the muzzle, turned along `direction` and active.
  PlayerProjectile* SpawnProjectile(const pb::Vector3& direction);
  /// Takes a shot back (deactivated), or destroys it beyond the pool's maximum.
  void Release(PlayerProjectile& projectile);
  int CountInactive() const { return _pool ? _pool->CountInactive() : 0; }

  static void Describe(pb::Fields<PlayerProjectileSpawner>& f) {
    f.Field("_projectile", &PlayerProjectileSpawner::_projectile);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  PlayerProjectile* CreateProjectile();

  pb::Prefab _projectile;
  std::unique_ptr<pb::ScenePool<PlayerProjectile>> _pool;
};

}  // namespace planetbot
