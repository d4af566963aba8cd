#pragma once

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "platform/presentation/ParticleSystem.h"
#include "player/IBarrel.h"

namespace planetbot {

/// An explosive barrel: a strong push from the robot's blasts lights it and sends it
/// tumbling; after its burn it blows up, hurting the enemies around it that are not behind
/// cover (never the robot), and leaves its debris.
class Barrel : public pb::Component, public IBarrel {
 public:
  void Knockback(const pb::Vector3& push) override;
  bool IsIgnited() const override { return SimpleTimer::Running(_explodeTimer); }
  bool Exploded() const { return _exploded; }
  void Explode();

  static void Describe(pb::Fields<Barrel>& f) {
    f.Field("_knockbackThreshold", &Barrel::_knockbackThreshold)
        .Field("_explodeAfter", &Barrel::_explodeAfter)
        .Field("_minDamage", &Barrel::_minDamage)
        .Field("_maxDamage", &Barrel::_maxDamage)
        .Field("_damageRadius", &Barrel::_damageRadius)
        .Field("_minKnockback", &Barrel::_minKnockback)
        .Field("_maxKnockback", &Barrel::_maxKnockback)
        .Field("_fireParticles", &Barrel::_fireParticles)
        .Field("_shatterTemplate", &Barrel::_shatterTemplate);
    f.Method("Explode", &Barrel::Explode);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Blast();

  float _knockbackThreshold = 1.5f;  ///< weakest push that lights the barrel (its length)
  float _explodeAfter = 2;           ///< seconds of burn before the blast
  int _minDamage = 250;              ///< blast damage at the edge
  int _maxDamage = 400;              ///< blast damage at the centre
  float _damageRadius = 6;           ///< metres, > 0
  float _minKnockback = 1;           ///< push at the edge, metres
  float _maxKnockback = 2;           ///< push at the centre, metres
  pb::Handle<pb::ParticleSystem> _fireParticles;
  pb::Prefab _shatterTemplate;
  SimpleTimerRef _explodeTimer;
  pb::Handle<pb::Rigidbody> _rigidbody;
  bool _exploded = false;
};

}  // namespace planetbot
