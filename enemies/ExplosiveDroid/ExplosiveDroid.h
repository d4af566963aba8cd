#pragma once

#include <memory>

#include "enemies/ExplosiveDroid/ExplosiveDroidFeedback.h"
#include "enemies/ExplosiveDroid/ExplosiveDroidStats.h"
#include "enemies/common/EnemyAimLine.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/ContentRefs.h"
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

/// The dash: after the delay, straight ahead with growing speed until it blows up next to
/// the target or at an edge of the walkable area. It never ends on its own.
class ExplosiveDroidAttack : public IEnemyState {
 public:
  ExplosiveDroidAttack(std::shared_ptr<const ExplosiveDroidStats> stats, float chillSpeedModifier)
      : _stats(std::move(stats)), _chillSpeedModifier(chillSpeedModifier) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext, IEnemyStateManager&) override {}

  float AttackSpeed() const { return _attackSpeed; }

 private:
  static constexpr float _collisionDistance = 0.5f;
  static constexpr float _targetDistance = 1.5f;
  std::shared_ptr<const ExplosiveDroidStats> _stats;
  float _attackSpeed = 0;
  float _chillSpeedModifier;
  SimpleTimerRef _delayTimer;
};

/// The explosive droid: aims, dashes and blows itself up; its body bursts into burning
/// pieces.
class ExplosiveDroid : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }

  /// The droid's own blast, then its death (source `Self`).
  void Explode();
  /// The blast's damage to a robot `distance` metres away: falls off to the radius, at least 1.
  float ExplodeDamage(float distance) const;

  std::shared_ptr<ExplosiveDroidChase> ChaseState;
  std::shared_ptr<ExplosiveDroidAim> AimState;
  std::shared_ptr<ExplosiveDroidAttack> AttackState;

  static void Describe(pb::Fields<ExplosiveDroid>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &ExplosiveDroid::_stats)
        .Field("_aimLine", &ExplosiveDroid::_aimLine)
        .Field("_feedback", &ExplosiveDroid::_feedback)
        .Field("_explodeTemplate", &ExplosiveDroid::_explodeTemplate);
  }

 protected:
  void Awake() override;
  void OnEnemyDestroy() override;
  void Shatter(const EnemyDamage& damage) override;
  void KnockbackAnimate(const EnemyDamage& damage) override;
  virtual void PlayExplosionFeedback();

 private:
  const ExplosiveDroidStats& Droid() const { return static_cast<const ExplosiveDroidStats&>(Stats()); }
  std::shared_ptr<const ExplosiveDroidStats> DroidStats() const;

  std::shared_ptr<const ExplosiveDroidStats> _stats;
  pb::Handle<EnemyAimLine> _aimLine;
  pb::Handle<ExplosiveDroidFeedback> _feedback;
  pb::Prefab _explodeTemplate;
};

}  // namespace planetbot
