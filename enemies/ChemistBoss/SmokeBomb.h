#pragma once

#include <memory>

#include "enemies/ChemistBoss/ChemistBossStats.h"
#include "enemies/common/EnemyBomb.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The chemist boss's smoke bomb: where it lands it leaves a smoke cloud (an effect on the
/// ground, removed on its own) and hurts the robot within its radius at every interval, after
/// a first delay, with no sight test, until it goes `SmokeBombLifespan` after landing.
class SmokeBomb : public EnemyBomb {
 public:
  bool Smoking() const { return _damageTimer != nullptr; }
  /// Metres around the bomb within which its smoke hurts.
  float SmokeRadius() const { return BossStats().SmokeBombRadius; }

  static void Describe(pb::Fields<SmokeBomb>& f) {
    DescribeBomb(f);
    f.Field("_stats", &SmokeBomb::_stats)
        .Field("_smokeVfxTemplate", &SmokeBomb::_smokeVfxTemplate)
        .Field("_destroyVfxAfter", &SmokeBomb::_destroyVfxAfter)
        .Field("_model", &SmokeBomb::_model)
        .Field("_modelMoveDuration", &SmokeBomb::_modelMoveDuration)
        .Field("_modelMoveDistance", &SmokeBomb::_modelMoveDistance)
        .Field("_modelMoveDelay", &SmokeBomb::_modelMoveDelay);
  }

 protected:
  void Update() override;
  void OnDestroy() override;
  void OnBombLanded() override;

 private:
  void DealDamage();
  const ChemistBossStats& BossStats() const;

  std::shared_ptr<const ChemistBossStats> _stats;
  pb::Prefab _smokeVfxTemplate;
  float _destroyVfxAfter = 12.5f;  ///< seconds the smoke effect lives
  pb::Handle<pb::GameObject> _model;
  float _modelMoveDuration = 1.5f;
  float _modelMoveDistance = 1;  ///< the model's world height at the end of its move
  float _modelMoveDelay = 5;
  SimpleTimerRef _damageTimer;
};

}  // namespace planetbot
