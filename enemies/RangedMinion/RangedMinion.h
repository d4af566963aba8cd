#pragma once

#include <memory>

#include "enemies/RangedMinion/RangedMinionStats.h"
#include "enemies/common/EnemyFiringSpotChase.h"
#include "enemies/common/EnemyProjectileSpawner.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Object.h"

namespace planetbot {

/// Walks to a firing spot; there it turns into the attack.
class RangedMinionChase : public EnemyFiringSpotChase {
 public:
  using EnemyFiringSpotChase::EnemyFiringSpotChase;
  float StartAttackDistance() const override { return Minion().StartAttackDistance; }
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const RangedMinionStats& Minion() const { return static_cast<const RangedMinionStats&>(*_stats); }
};

/// Turns body and pivot onto the target and, once a fresh random aim time and the cooldown
/// (kept across visits) are both over and it points within 5 degrees, plays its shot.
class RangedMinionAttack : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const RangedMinionStats& Minion() const { return static_cast<const RangedMinionStats&>(*_stats); }
  static constexpr float _maxAttackAngle = 5;
  SimpleTimerRef _aimTimer;
  SimpleTimerRef _cooldownTimer;
};

/// The ranged minion: single shots from one muzzle.
class RangedMinion : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }

  /// The shot clip's hit instant: one projectile from the muzzle.
  void OnAttackHit() override;

  std::shared_ptr<RangedMinionChase> ChaseState;
  std::shared_ptr<RangedMinionAttack> AttackState;

  static void Describe(pb::Fields<RangedMinion>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &RangedMinion::_stats).Field("_projectileSpawner", &RangedMinion::_projectileSpawner);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnemyDestroy() override;

 private:
  const RangedMinionStats& Minion() const { return static_cast<const RangedMinionStats&>(Stats()); }

  std::shared_ptr<const RangedMinionStats> _stats;
  pb::Handle<EnemyProjectileSpawner> _projectileSpawner;
};

}  // namespace planetbot
