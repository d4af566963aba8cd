#pragma once

#include <memory>

#include "enemies/SplashDroid/SplashDroidStats.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "platform/core/ContentRefs.h"

namespace planetbot {

/// Runs at the target; near and in sight it starts its attack.
class SplashDroidChase : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const SplashDroidStats& Droid() const { return static_cast<const SplashDroidStats&>(*_stats); }
};

/// Turns to the target while the attack clip plays; it ends only with the droid.
class SplashDroidAttack : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext, IEnemyStateManager&) override {}
};

/// The splash droid: a kamikaze whose every death leaves a smoke cloud.
class SplashDroid : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }

  /// The attack clip's hit instant: the droid ends itself (source `Self`).
  void OnAttackHit() override;

  std::shared_ptr<SplashDroidChase> ChaseState;
  std::shared_ptr<SplashDroidAttack> AttackState;

  static void Describe(pb::Fields<SplashDroid>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &SplashDroid::_stats).Field("_splashAreaTemplate", &SplashDroid::_splashAreaTemplate);
  }

 protected:
  void Awake() override;
  void OnEnemyDestroy() override;

 private:
  std::shared_ptr<const SplashDroidStats> _stats;
  pb::Prefab _splashAreaTemplate;
};

}  // namespace planetbot
