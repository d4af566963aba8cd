#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "platform/presentation/ParticleSystem.h"

namespace pb {
class Collider;
class Transform;
}  // namespace pb

namespace planetbot {

/// What the spawner hands a projectile before its first run.
struct EnemyProjectileData {
  float Damage = 0;  ///< hit points the robot loses on contact, before the unique effect
  float Spin = 0;    ///< degrees a second the flight turns about the vertical (0: straight)
  pb::Vector3 FirePosition{0, 0, 0};
  pb::Vector3 FireVelocity{0, 0, 0};  ///< metres per second
  /// One collider the projectile may hit besides the robot (the sniper's shot reads it).
  std::optional<int32_t> ColliderInstanceID;
};

/// A shot of an enemy: a kinematic rigid body with a trigger volume, on the layer
/// "EnemyProjectiles", moved at each fixed step. The first collider the physics lets into the
/// trigger spends it: the robot loses the shot's damage, anything else (covers, walls) only
/// stops it. It goes `_destroyAfterHit` seconds after the hit (its particles fade meanwhile)
/// or `_maxLifeTime` seconds after its first run, whichever comes first.
///
/// Kinds subclass it for their hit feedback (`OnPlayerHit`); each subclass's `Describe` starts
/// with `DescribeProjectile(f)`.
class EnemyProjectile : public pb::Component {
 public:
  EnemyProjectileData Data;

  bool Hit() const { return _hit; }
  const pb::Vector3& FireVelocity() const { return _fireVelocity; }
  /// The shot's damage, less `PlayerLoadout::Slightly` with `ReduceProjectileDamage`.
  float CalculateDamage() const;
  /// Hurts the robot when `target` carries its hit points; true then.
  bool TryDealDamage(pb::Transform& target);

  template <class T>
  static void DescribeProjectile(pb::Fields<T>& f) {
    f.template Field<float>("_destroyAfterHit", &T::_destroyAfterHit)
        .template Field<float>("_maxLifeTime", &T::_maxLifeTime)
        .template Field<pb::Handle<pb::ParticleSystem>>("_bulletParticles", &T::_bulletParticles)
        .template Field<pb::Handle<pb::ParticleSystem>>("_hitParticles", &T::_hitParticles);
  }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(pb::Collider& other) override;
  /// The impact effect where a ray along the flight meets `other`, facing its surface normal.
  virtual void PlayHitVfx(pb::Collider& other);
  /// The kind's feedback once the robot was hurt.
  virtual void OnPlayerHit() = 0;
  virtual void HideBullet();

  float _destroyAfterHit = 2.5f;  ///< seconds, >= 0
  float _maxLifeTime = 5;         ///< seconds, > 0
  pb::Handle<pb::ParticleSystem> _bulletParticles;
  pb::Handle<pb::ParticleSystem> _hitParticles;
  pb::Handle<pb::Rigidbody> _rigidbody;
  pb::Vector3 _fireVelocity{0, 0, 0};
  bool _hit = false;
  float _spinDirection = 1;
};

}  // namespace planetbot
