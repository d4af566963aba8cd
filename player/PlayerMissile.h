#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/ScenePool.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/presentation/ParticleSystem.h"
#include "player/WeaponTargets.h"

namespace planetbot {

class PlayerMissileSpawner;

/// One storm (the missile-area upgrade); times in seconds.
struct PlayerMissileAreaData {
  float Radius = 3;
  float Warmup = 1;
  float Active = 6;
  float Extended = 7;  ///< active time with IncreaseDurationOfElectricStorm
  float Cooldown = 3;  ///< from the end of the active time to removal
  float RegularDamage = 0;
  float BossDamage = 0;
  float DamageInterval = 0.5f;
};

struct PlayerMissileConfuseData {
  float Radius = 3;
};

/// One missile launch.
struct PlayerMissileData {
  pb::Vector3 Origin{0, 0, 0};
  pb::Vector3 Destination{0, 0, 0};
  float Speed = 14;  ///< units per second along the path
  float Damage = 0;
  float Radius = 1.5f;  ///< blast radius
  float BarrelRadius = 5;
  float Knockback = 0.5f;
  float BarrelKnockback = 1;
  float MaxDistance = 16;  ///< the flight length at which the arc reaches its full height
  bool AoEEnabled = false;
  PlayerMissileAreaData AoEData;
  bool ConfuseEnabled = false;
  PlayerMissileConfuseData ConfuseData;
};

/// A pooled missile: flies a parabola whose height grows with the distance, with its trigger
/// off on the first half (it cannot hit the robot or the cover beside it), explodes on the
/// first contact after that, and goes back to its pool 10 s after the explosion (the effects
/// finish), or 15 s after launch without one. A missile that comes back clears its flight,
/// so the pool never hands out one that refuses to launch. With no pool left (the level
/// went) it destroys itself.
class PlayerMissile : public pb::Component {
 public:
  /// Raised at each explosion, last, with the point at a height of at least 0; the enemies'
  /// sensors alert the enemies around it.
  static inline pb::Event<pb::Vector3> OnExplode;

  const PlayerMissileData& Data() const { return _data; }
  PlayerMissileSpawner* Pool() const { return _pool.Get(); }
  void SetPool(PlayerMissileSpawner* pool) { _pool = pool; }
  bool Flying() const { return _active; }
  float Progress() const { return _time; }
  float Height() const { return _height; }

  /// Launches with the data's arc height: 2 + 5 x distance / MaxDistance (not clamped).
  void Launch(const PlayerMissileData& data);
  /// Ignored while the missile flies. A launch whose ends lie within 1e-5 of each other
  /// arrives at its first step, trigger on.
  void Launch(const pb::Vector3& origin, const pb::Vector3& destination, float speed, float height);
  void Release();
  void Explode();
  void PlayExplosionVfx();
  void DealDamage();
  void Damage(const WeaponHit& target);
  void DealConfuse();
  void IgniteBarrels();
  void SpawnArea();

  static void Describe(pb::Fields<PlayerMissile>& f) {
    f.Field("_maxLifeTime", &PlayerMissile::_maxLifeTime)
        .Field("_destroyAfterExplosion", &PlayerMissile::_destroyAfterExplosion)
        .Field("_model", &PlayerMissile::_model)
        .Field("_maxHeight", &PlayerMissile::_maxHeight)
        .Field("_minHeight", &PlayerMissile::_minHeight)
        .Field("_aoeTemplate", &PlayerMissile::_aoeTemplate)
        .Field("_explosionParticles", &PlayerMissile::_explosionParticles)
        .Field("_groundCrackParticles", &PlayerMissile::_groundCrackParticles)
        .Field("_trailParticles", &PlayerMissile::_trailParticles);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(pb::Collider& other) override;

 private:
  pb::Vector3 GroundedPosition() const;

  float _maxLifeTime = 15;            ///< seconds from activation to return without explosion, >= 0
  float _destroyAfterExplosion = 10;  ///< seconds from explosion to return, >= 0
  pb::Handle<pb::GameObject> _model;
  float _maxHeight = 7;  ///< arc height for a flight of MaxDistance
  float _minHeight = 2;  ///< arc height for a flight of length 0
  pb::Prefab _aoeTemplate;
  pb::Handle<pb::ParticleSystem> _explosionParticles;
  pb::Handle<pb::ParticleSystem> _groundCrackParticles;
  pb::Handle<pb::ParticleSystem> _trailParticles;
  pb::Handle<PlayerMissileSpawner> _pool;
  PlayerMissileData _data;
  pb::Handle<pb::Rigidbody> _rigidbody;
  pb::Handle<pb::Collider> _collider;
  bool _active = false;
  float _relativeSpeed = 0;
  float _time = 0;
  float _height = 0;
  pb::Vector3 _origin{0, 0, 0};
  pb::Vector3 _destination{0, 0, 0};
  std::optional<SimpleTimer> _lifeTimer;
  std::vector<WeaponHit> _hits;  // reused by each explosion's searches
};

/// A storm left by a missile: 1 s of warm-up, then a tick of damage at once and every 0.5 s
/// at the earliest to every enemy within its radius (no cover spares them) for 6 s (7 s
/// extended), then 3 s of fading before it is removed.
class PlayerMissileArea : public pb::Component {
 public:
  const PlayerMissileAreaData& Data() const { return _data; }
  /// Set before the storm first runs.
  void SetData(const PlayerMissileAreaData& data) { _data = data; }
  int Ticks() const { return _ticks; }
  void DealDamage();

  static void Describe(pb::Fields<PlayerMissileArea>& f) {
    f.Field("_smokeParticles", &PlayerMissileArea::_smokeParticles);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  PlayerMissileAreaData _data;
  pb::Handle<pb::ParticleSystem> _smokeParticles;
  std::optional<SimpleTimer> _warmupTimer;
  std::optional<SimpleTimer> _activeTimer;
  std::optional<SimpleTimer> _damageTimer;
  bool _extended = false;
  int _ticks = 0;
  std::vector<WeaponHit> _hits;
};

/// The missile pool: 2 made ahead of need, at most 10 kept idle.
class PlayerMissileSpawner : public pb::Component {
 public:
  static constexpr int InitialCapacity = 2;
  static constexpr int MaxSize = 10;

  /// A missile from the pool, active at the spawner's pose.
  PlayerMissile* Spawn();
  void Release(PlayerMissile& missile);
  int CountInactive() const { return _pool ? _pool->CountInactive() : 0; }

  static void Describe(pb::Fields<PlayerMissileSpawner>& f) {
    f.Field("_missileTemplate", &PlayerMissileSpawner::_missileTemplate);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  PlayerMissile* CreateMissile();

  pb::Prefab _missileTemplate;
  std::unique_ptr<pb::ScenePool<PlayerMissile>> _pool;
};

}  // namespace planetbot
