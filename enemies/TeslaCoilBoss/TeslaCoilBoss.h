#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "enemies/TeslaCoilBoss/TeslaCoilBossStats.h"
#include "enemies/TeslaCoilBoss/TeslaCoilSpawner.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Object.h"
#include "platform/presentation/ParticleSystem.h"
#include "platform/presentation/StateBehaviour.h"

namespace planetbot {

enum class TeslaCoilBossAttack { None = 0, Shoot1 = 1, Shoot2 = 2, Melee = 3, Chase = 4 };

/// Base of the tesla coil boss's states: they read its stats.
class TeslaCoilBossState : public EnemyState {
 public:
  using EnemyState::EnemyState;

 protected:
  const TeslaCoilBossStats& Boss() const { return static_cast<const TeslaCoilBossStats&>(*_stats); }
  /// 3D metres from the boss to its target; infinite without one.
  static float DistanceToTarget(const EnemyContext& context);
};

/// Faces the robot and picks the next attack at once.
class TeslaCoilBossIdle : public TeslaCoilBossState {
 public:
  using TeslaCoilBossState::TeslaCoilBossState;
  void Enter(EnemyContext) override {}
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  /// The attack for a robot `distance` metres away and a draw `r` in [0, 1]: the strike when
  /// close, a chase once three attacks have passed and the robot is beyond `ChaseDistance`,
  /// else storms (r < 0.5) or the bolt fan. Counts the attacks towards the next chase.
  TeslaCoilBossAttack ChooseAttack(float distance, float r);
  int32_t AttacksToChase() const { return _attacksToChase; }

 private:
  int32_t _attacksToChase = 3;
};

/// The bolt fan: faces the robot and sets the fire trigger; the bolts leave at the clip's
/// attack-hit event.
class TeslaCoilBossShoot1 : public TeslaCoilBossState {
 public:
  using TeslaCoilBossState::TeslaCoilBossState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  bool Fired() const { return static_cast<bool>(_cooldownTimer); }

 private:
  static constexpr float _maxAttackAngle = 1;
  SimpleTimerRef _cooldownTimer;
};

/// Summons `StormCount` storms onto the robot, one every `TimeBetweenStorms`.
class TeslaCoilBossShoot2 : public TeslaCoilBossState {
 public:
  TeslaCoilBossShoot2(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                      pb::Handle<TeslaCoilSpawner> spawner)
      : TeslaCoilBossState(std::move(stats), chillSpeedModifier), _spawner(std::move(spawner)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  int32_t Storms() const { return _storms; }

 private:
  pb::Handle<TeslaCoilSpawner> _spawner;
  SimpleTimerRef _stormTimer;
  SimpleTimerRef _cooldownTimer;
  int32_t _storms = 0;
};

/// The area strike: lasts `MeleeCooldown`; the blow itself is the clip's melee-hit event.
class TeslaCoilBossMelee : public TeslaCoilBossState {
 public:
  using TeslaCoilBossState::TeslaCoilBossState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  SimpleTimerRef _cooldownTimer;
};

/// Chases a robot that keeps away, for `ChaseTime` at most.
class TeslaCoilBossChase : public TeslaCoilBossState {
 public:
  using TeslaCoilBossState::TeslaCoilBossState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  SimpleTimerRef _chaseTimer;
};

/// The tesla coil boss.
class TeslaCoilBoss : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return IdleState; }
  float KnockbackModifier() const override { return Boss().KnockbackModifier; }
  float KnockbackCooldown() const override { return Boss().KnockbackCooldown; }

  /// The yaws of a fan of `count` bolts `angle` degrees wide, from -`angle`/2 in whole-degree
  /// steps of `angle` / (`count` - 1); one bolt leaves at -`angle`/2.
  static std::vector<float> BoltYaws(int32_t count, int32_t angle);

  /// The fire clip's hit instant: the bolt fan.
  void OnAttackHit() override;
  /// The strike's hit instant (bound in content to the clip's melee-hit event).
  void OnMeleeHit();
  void DealMeleeDamage();
  void OnEnemyDamage(const EnemyDamageData& data) override;

  TeslaCoilSpawner* Spawner() const { return _spawner.Get(); }

  std::shared_ptr<TeslaCoilBossIdle> IdleState;
  std::shared_ptr<TeslaCoilBossShoot1> Shoot1State;
  std::shared_ptr<TeslaCoilBossShoot2> Shoot2State;
  std::shared_ptr<TeslaCoilBossMelee> MeleeState;
  std::shared_ptr<TeslaCoilBossChase> ChaseState;

  static void Describe(pb::Fields<TeslaCoilBoss>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &TeslaCoilBoss::_stats)
        .Field("_spawner", &TeslaCoilBoss::_spawner)
        .Field("_meleeParticles", &TeslaCoilBoss::_meleeParticles);
    f.Method("OnMeleeHit", &TeslaCoilBoss::OnMeleeHit);
  }

 protected:
  void Awake() override;
  void OnEnemyDestroy() override;

 private:
  const TeslaCoilBossStats& Boss() const { return static_cast<const TeslaCoilBossStats&>(Stats()); }
  std::shared_ptr<const TeslaCoilBossStats> BossStats() const;

  std::shared_ptr<const TeslaCoilBossStats> _stats;
  pb::Handle<TeslaCoilSpawner> _spawner;
  pb::Handle<pb::ParticleSystem> _meleeParticles;
};

/// On the melee clip's state: the strike's wind-up sound.
class TeslaBossMeleeBehaviour : public pb::StateBehaviour {
 public:
  void OnStateEnter(pb::Animator& animator, const pb::AnimatorStateInfo& state) override;
};

}  // namespace planetbot
