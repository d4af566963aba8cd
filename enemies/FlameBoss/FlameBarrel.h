#pragma once

#include <memory>

#include "enemies/FlameBoss/FlameBossStats.h"
#include "enemies/common/EnemyBomb.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Object.h"
#include "platform/presentation/ParticleSystem.h"

namespace planetbot {

/// The flame boss's lobbed barrel: its fuse starts when it has landed; the blast hurts the
/// robot in sight within the radius, less towards the edge, at least 1.
class FlameBarrel : public EnemyBomb {
 public:
  bool Exploded() const { return _exploded; }
  /// The blast's damage at `distance` metres.
  float DamageAt(float distance) const;

  static void Describe(pb::Fields<FlameBarrel>& f) {
    DescribeBomb(f);
    f.Field("_stats", &FlameBarrel::_stats)
        .Field("_model", &FlameBarrel::_model)
        .Field("_explosionParticles", &FlameBarrel::_explosionParticles);
  }

 protected:
  void Update() override;
  void OnBombLanded() override;

 private:
  const FlameBossStats& Stats() const;
  void Explode();

  std::shared_ptr<const FlameBossStats> _stats;
  pb::Handle<pb::GameObject> _model;
  pb::Handle<pb::ParticleSystem> _explosionParticles;
  SimpleTimerRef _explodeTimer;
  bool _exploded = false;
};

}  // namespace planetbot
