#pragma once

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "platform/presentation/ParticleSystem.h"
#include "player/PlayerDamageSource.h"

namespace pb {
class Collider;
}

namespace planetbot {

/// What the launcher hands a homing missile before its first run.
struct HomingTurretProjectileData {
  float Damage = 0;
  float Speed = 0;                    ///< metres a second
  float AngularSpeed = 0;             ///< degrees a second of turning at launch
  float AngularDeceleration = 0;      ///< degrees a second squared, once past `MaxAngle`
  float MaxAngle = 0;                 ///< degrees from the launch heading
  pb::Handle<pb::GameObject> Target;  ///< none once it is gone: the missile flies straight on
  PlayerDamageSource DamageSource = PlayerDamageSource::Default;
};

/// A homing missile: a kinematic body with a trigger on the layer "EnemyProjectiles" that
/// steers at a point 1.5 m above its target at each fixed step; once it has turned more than
/// `MaxAngle` from its launch heading its turning fades. The first contact with anything
/// explodes it, hurting only a robot, with the whole damage (no projectile defence).
class HomingTurretProjectile : public pb::Component {
 public:
  static constexpr float TargetHeight = 1.5f;

  HomingTurretProjectileData Data;

  bool Active() const { return _active; }
  float AngularSpeed() const { return _angularSpeed; }

  static void Describe(pb::Fields<HomingTurretProjectile>& f) {
    f.Field("_model", &HomingTurretProjectile::_model)
        .Field("_maxLifeTime", &HomingTurretProjectile::_maxLifeTime)
        .Field("_destroyAfterExplosion", &HomingTurretProjectile::_destroyAfterExplosion)
        .Field("_explosionParticles", &HomingTurretProjectile::_explosionParticles)
        .Field("_trailParticles", &HomingTurretProjectile::_trailParticles);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(pb::Collider& other) override;

 private:
  pb::Handle<pb::GameObject> _model;
  float _maxLifeTime = 5;            ///< seconds of flight, > 0
  float _destroyAfterExplosion = 5;  ///< seconds from the explosion to the removal, >= 0
  pb::Handle<pb::ParticleSystem> _explosionParticles;
  pb::Handle<pb::ParticleSystem> _trailParticles;
  bool _active = true;
  pb::Handle<pb::Rigidbody> _rigidbody;
  pb::Quaternion _initialRotation = pb::Quat::Identity;
  float _angularSpeed = 0;
  SimpleTimerRef _lifeTimer;
};

}  // namespace planetbot
