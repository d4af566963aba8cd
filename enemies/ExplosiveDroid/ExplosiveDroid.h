#pragma once

#include <memory>

#include "enemies/ExplosiveDroid/ExplosiveDroidFeedback.h"
#include "enemies/ExplosiveDroid/ExplosiveDroidStats.h"
#include "enemies/common/EnemyAimLine.h"
#include "enemies/common/EnemySelfDestruct.h"
#include "enemies/common/StatsOrDefaults.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Object.h"

namespace planetbot {

/// Runs at the target; near and in sight it stops to aim.
class ExplosiveDroidChase : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const ExplosiveDroidStats& Droid() const { return static_cast<const ExplosiveDroidStats&>(*_stats); }
};

/// Stands turning to the target with the aim line and sound; the dash once the aim time is
/// over, the chase again when sight is lost first.
class ExplosiveDroidAim : public EnemyState {
 public:
  ExplosiveDroidAim(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                    pb::Handle<EnemyAimLine> aimLine, pb::Handle<ExplosiveDroidFeedback> feedback)
      : EnemyState(std::move(stats), chillSpeedModifier),
        _aimLine(std::move(aimLine)),
        _feedback(std::move(feedback)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const ExplosiveDroidStats& Droid() const { return static_cast<const ExplosiveDroidStats&>(*_stats); }
  pb::Handle<EnemyAimLine> _aimLine;
  pb::Handle<ExplosiveDroidFeedback> _feedback;
  SimpleTimerRef _aimTimer;
  bool _attack = false;
};

/// The explosive droid: aims, dashes and blows itself up; its body bursts into burning
/// pieces.
class ExplosiveDroid : public SelfDestructEnemy {
 public:
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }

  std::shared_ptr<ExplosiveDroidChase> ChaseState;
  std::shared_ptr<ExplosiveDroidAim> AimState;
  std::shared_ptr<EnemyDashExplodeAttack> AttackState;

  static void Describe(pb::Fields<ExplosiveDroid>& f) {
    DescribeSelfDestruct(f);
    f.Field("_stats", &ExplosiveDroid::_stats)
        .Field("_aimLine", &ExplosiveDroid::_aimLine)
        .Field("_feedback", &ExplosiveDroid::_feedback);
  }

 protected:
  void Awake() override;
  void OnEnemyDestroy() override;
  void KnockbackAnimate(const EnemyDamage& damage) override;
  std::shared_ptr<const SelfDestructStats> BlastStats() const override { return DroidStats(); }
  void PlayExplosionFeedback() override;

 private:
  std::shared_ptr<const ExplosiveDroidStats> DroidStats() const { return StatsOrDefaults(_stats); }

  std::shared_ptr<const ExplosiveDroidStats> _stats;
  pb::Handle<EnemyAimLine> _aimLine;
  pb::Handle<ExplosiveDroidFeedback> _feedback;
};

}  // namespace planetbot
