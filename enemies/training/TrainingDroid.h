#pragma once

#include <memory>

#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "enemies/training/TrainingDroidStats.h"
#include "foundation/time/SimpleTimer.h"

namespace planetbot {

class TrainingDroid;

/// Walks to the target; holds still without one.
class TrainingDroidChase : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const TrainingDroidStats& Droid() const { return static_cast<const TrainingDroidStats&>(*_stats); }
};

/// Stands, faces the target and plays the attack clip, whose hit instant strikes; back to the
/// chase once the clip is over and the cooldown has passed.
class TrainingDroidAttack : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const TrainingDroidStats& Droid() const { return static_cast<const TrainingDroidStats&>(*_stats); }
  SimpleTimerRef _cooldownTimer;
};

/// The training droid: the plainest enemy, for tests, benchmarks and fight harnesses.
class TrainingDroid : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }
  void OnAttackHit() override;
  /// Strikes that reached the robot.
  int Hits() const { return _hits; }

  std::shared_ptr<TrainingDroidChase> ChaseState;
  std::shared_ptr<TrainingDroidAttack> AttackState;

  static void Describe(pb::Fields<TrainingDroid>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &TrainingDroid::_stats);
  }

 protected:
  void Awake() override;
  void OnEnemyDestroy() override;

 private:
  std::shared_ptr<const TrainingDroidStats> _stats;
  int _hits = 0;
};

}  // namespace planetbot
