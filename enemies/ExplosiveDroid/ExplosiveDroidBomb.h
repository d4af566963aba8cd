#pragma once

#include <memory>

#include "enemies/ExplosiveDroid/ExplosiveDroidStats.h"
#include "enemies/core/EnemyDamage.h"
#include "foundation/time/SimpleTimer.h"
#include "level/IWreckBomb.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace pb {
class Transform;
}

namespace planetbot {

/// One burning piece of an exploded droid's body: once its fuse has burnt it blasts the robot
/// and the enemies around it, without falloff, and goes.
class ExplosiveDroidBomb : public pb::Component, public IWreckBomb {
 public:
  /// The fuse burns; the wreck's dissolve leaves such pieces alone.
  bool ExplodeTimerRunning() const override { return SimpleTimer::Running(_explodeTimer); }
  void Explode();
  void DealDamage();
  EnemyDamage CalculateDamage(const pb::Transform& enemy) const;

  static void Describe(pb::Fields<ExplosiveDroidBomb>& f) {
    f.Field("_stats", &ExplosiveDroidBomb::_stats)
        .Field("_explodeTime", &ExplosiveDroidBomb::_explodeTime)
        .Field("_explosionTemplate", &ExplosiveDroidBomb::_explosionTemplate);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  float Damage() const;

  std::shared_ptr<const ExplosiveDroidStats> _stats;
  float _explodeTime = 1.5f;  ///< seconds of fuse
  pb::Prefab _explosionTemplate;
  SimpleTimerRef _explodeTimer;
  bool _exploded = false;
};

}  // namespace planetbot
