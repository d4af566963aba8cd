#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "platform/presentation/ParticleSystem.h"

namespace pb {
class Collider;
}

namespace planetbot {

/// One lobbed missile's launch: handed to the launcher, which replaces `Origin` by its tube.
struct MissileBossMissileData {
  float Damage = 0;
  float Radius = 0;  ///< metres of blast
  float Speed = 0;   ///< metres a second along the straight line from origin to destination
  pb::Vector3 Origin{0, 0, 0};
  pb::Vector3 Destination{0, 0, 0};
  float MaxDistance = 0;  ///< metres at which the arc reaches its full height, > 0 (else full height)
};

/// A lobbed missile (missile boss, rocket droid): a kinematic body with a trigger on the layer
/// "EnemyProjectiles" that flies an arc to its destination, with a landing marker there, and
/// explodes at the arc's end or on touching anything, hurting the robot within its blast
/// radius and in sight, without falloff. The marker goes at the explosion or with the missile.
/// A launch onto its own origin has no arc and explodes at the first step.
class MissileBossMissile : public pb::Component {
 public:
  MissileBossMissileData Data;

  bool Active() const { return _active; }
  float Height() const { return _height; }
  pb::GameObject* GroundSymbol() const { return _groundSymbol.Get(); }

  static void Describe(pb::Fields<MissileBossMissile>& f) {
    f.Field("_maxLifeTime", &MissileBossMissile::_maxLifeTime)
        .Field("_destroyAfterExplosion", &MissileBossMissile::_destroyAfterExplosion)
        .Field("_model", &MissileBossMissile::_model)
        .Field("_groundSymbolTemplate", &MissileBossMissile::_groundSymbolTemplate)
        .Field("_explosionParticles", &MissileBossMissile::_explosionParticles)
        .Field("_groundCrackParticles", &MissileBossMissile::_groundCrackParticles)
        .Field("_trailParticles", &MissileBossMissile::_trailParticles)
        .Field("_maxHeight", &MissileBossMissile::_maxHeight)
        .Field("_minHeight", &MissileBossMissile::_minHeight);
  }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(pb::Collider& other) override;
  void OnDestroy() override;

 private:
  void Explode();
  void DealDamage();
  void RemoveGroundSymbol();

  float _maxLifeTime = 15;            ///< seconds from launch, > 0
  float _destroyAfterExplosion = 10;  ///< seconds, >= 0
  pb::Handle<pb::GameObject> _model;
  pb::Prefab _groundSymbolTemplate;
  pb::Handle<pb::ParticleSystem> _explosionParticles;
  pb::Handle<pb::ParticleSystem> _groundCrackParticles;
  pb::Handle<pb::ParticleSystem> _trailParticles;
  float _maxHeight = 7;  ///< arc height at `Data.MaxDistance`
  float _minHeight = 2;  ///< arc height of a launch of 0
  pb::Handle<pb::Rigidbody> _rigidbody;
  pb::Handle<pb::GameObject> _groundSymbol;
  bool _active = false;
  float _relativeSpeed = 0;
  float _time = 0;
  float _height = 0;
  pb::Vector3 _origin{0, 0, 0};
  pb::Vector3 _destination{0, 0, 0};
};

}  // namespace planetbot
