#pragma once

#include <memory>

#include "enemies/ChemistBoss/ChemistBossStats.h"
#include "enemies/common/EnemyBomb.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/presentation/ParticleSystem.h"

namespace planetbot {

/// The chemist boss's explosive bomb: its fuse (`Data.ExplodeTime`) starts when it lands, the
/// model blinks through the fuse's last moments, and the blast hurts the robot in sight with
/// a falloff to its radius (at least 1). The object goes 5 s after the blast.
class ExplosiveBomb : public EnemyBomb {
 public:
  float ExplodeAnimationDuration() const {
    return _explodeAnimationInterval * static_cast<float>(_explodeAnimationRepeat) * 2;
  }
  bool Exploded() const { return _exploded; }
  /// The blast's damage to a robot `distance` metres (3D) from the bomb.
  float ExplodeDamage(float distance) const;

  static void Describe(pb::Fields<ExplosiveBomb>& f) {
    DescribeBomb(f);
    f.Field("_stats", &ExplosiveBomb::_stats)
        .Field("_model", &ExplosiveBomb::_model)
        .Field("_explosionParticles", &ExplosiveBomb::_explosionParticles)
        .Field("_explodeAnimationInterval", &ExplosiveBomb::_explodeAnimationInterval)
        .Field("_explodeAnimationRepeat", &ExplosiveBomb::_explodeAnimationRepeat);
  }

 protected:
  void Update() override;
  void OnBombLanded() override;

 private:
  pb::StepList Blink();
  void Explode();
  void DealDamage();
  const ChemistBossStats& BossStats() const;

  std::shared_ptr<const ChemistBossStats> _stats;
  pb::Handle<pb::GameObject> _model;
  pb::Handle<pb::ParticleSystem> _explosionParticles;
  float _explodeAnimationInterval = 0.05f;  ///< seconds hidden, then shown, per blink
  int _explodeAnimationRepeat = 2;
  SimpleTimerRef _explodeTimer;
  bool _animated = false;
  bool _exploded = false;
};

}  // namespace planetbot
