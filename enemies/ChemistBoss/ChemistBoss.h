#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "enemies/ChemistBoss/ChemistBossStats.h"
#include "enemies/common/BossWaveMinions.h"
#include "enemies/common/EnemyBombSpawner.h"
#include "enemies/common/EnemyProjectileSpawner.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/presentation/ParticleSystem.h"
#include "platform/presentation/StateBehaviour.h"

namespace planetbot {

/// Base of the chemist boss's states: its stats, typed.
class ChemistBossState : public EnemyState {
 public:
  ChemistBossState(std::shared_ptr<const ChemistBossStats> stats, float chillSpeedModifier)
      : EnemyState(stats, chillSpeedModifier), _boss(std::move(stats)) {}

 protected:
  std::shared_ptr<const ChemistBossStats> _boss;
};

/// The stance between attacks: levels the aim, faces the robot, and after its pause picks the
/// next attack: the single bombs while reinforcements live, else heavy volley, shot and chase
/// in turn. The cycle's place is kept across the single bombs.
class ChemistBossIdle : public ChemistBossState {
 public:
  using ChemistBossState::ChemistBossState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  int AttackIndex() const { return _attackIndex; }

 private:
  SimpleTimerRef _cooldownTimer;
  int _attackIndex = 0;
  float _cooldown = 0;  ///< 0 before the first attack
};

/// The heavy volley: one landing point after another around the robot, each aimed at for a
/// moment and then bombed, the kinds drawn from a shuffled plan fixed at the first volley.
class ChemistBossHeavy : public ChemistBossState {
 public:
  ChemistBossHeavy(std::shared_ptr<const ChemistBossStats> stats, float chillSpeedModifier,
                   pb::Handle<EnemyBombSpawner> bombSpawner)
      : ChemistBossState(std::move(stats), chillSpeedModifier), _bombSpawner(std::move(bombSpawner)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  /// The volley plan (true: a smoke bomb); empty before the first volley.
  const std::vector<bool>& Plan() const { return _allBombs; }
  bool Finished() const { return _finished; }

 private:
  pb::Handle<EnemyBombSpawner> _bombSpawner;
  SimpleTimerRef _bombTimer;
  std::vector<pb::Vector3> _destinations;
  std::optional<pb::Vector3> _destination;
  int _bombs = 0;
  bool _finished = false;
  std::vector<bool> _allBombs;
};

/// Single bombs near the robot while reinforcements live.
class ChemistBossLight : public ChemistBossState {
 public:
  ChemistBossLight(std::shared_ptr<const ChemistBossStats> stats, float chillSpeedModifier,
                   pb::Handle<EnemyBombSpawner> bombSpawner)
      : ChemistBossState(std::move(stats), chillSpeedModifier), _bombSpawner(std::move(bombSpawner)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  pb::Handle<EnemyBombSpawner> _bombSpawner;
  SimpleTimerRef _bombTimer;
};

/// Runs at the robot until near enough for the strike, or gives up.
class ChemistBossChase : public ChemistBossState {
 public:
  using ChemistBossState::ChemistBossState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  SimpleTimerRef _chaseTimer;
};

/// The area strike: the animation's melee-hit instant deals it; the state only waits.
class ChemistBossMelee : public ChemistBossState {
 public:
  using ChemistBossState::ChemistBossState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  SimpleTimerRef _cooldownTimer;
};

/// The aimed shot: turns until the aim is within a degree (however long that takes), starts
/// the clip, and ends with it; the projectile leaves at the clip's hit instant.
class ChemistBossShoot : public ChemistBossState {
 public:
  using ChemistBossState::ChemistBossState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  bool Shooting() const { return _shooting; }

 private:
  bool _shooting = false;
  bool _animationStarted = false;
};

/// The chemist boss.
class ChemistBoss : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *BossStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override { return BossStats(); }
  EnemyStateRef DefaultActiveState() const override { return IdleState; }
  float KnockbackModifier() const override { return BossStats()->KnockbackModifier; }
  float KnockbackCooldown() const override { return BossStats()->KnockbackCooldown; }

  /// Reinforcements of a boss wave live.
  bool LightAttack() const { return _lightAttack; }
  std::vector<pb::InstanceId> MinionIds() const { return _minionIds.Ids(); }

  /// The shot, at the shoot clip's hit instant.
  void OnAttackHit() override;
  /// The strike, at the melee clip's hit instant (bound in the template).
  void OnMeleeHit();
  /// Every robot collider within `MeleeRange` and in sight is hurt and pushed along the boss's
  /// forward axis.
  void DealMeleeDamage();
  void OnBossWaveSpawned(const std::vector<pb::InstanceId>& ids);
  void OnEnemyDestroyed(Enemy& enemy, const EnemyDamage& damage);
  void OnEnemyDamage(const EnemyDamageData& data) override;

  std::shared_ptr<ChemistBossIdle> IdleState;
  std::shared_ptr<ChemistBossMelee> MeleeState;
  std::shared_ptr<ChemistBossChase> ChaseState;
  std::shared_ptr<ChemistBossHeavy> HeavyAttackState;
  std::shared_ptr<ChemistBossLight> LightAttackState;
  std::shared_ptr<ChemistBossShoot> ShootAttackState;

  static void Describe(pb::Fields<ChemistBoss>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &ChemistBoss::_stats)
        .Field("_bombSpawner", &ChemistBoss::_bombSpawner)
        .Field("_projectileSpawner", &ChemistBoss::_projectileSpawner)
        .Field("_meleeParticles", &ChemistBoss::_meleeParticles);
    f.Method("OnMeleeHit", &ChemistBoss::OnMeleeHit);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnEnemyDestroy() override;

 private:
  std::shared_ptr<const ChemistBossStats> BossStats() const;
  void RefreshLightAttack();

  std::shared_ptr<const ChemistBossStats> _stats;
  pb::Handle<EnemyBombSpawner> _bombSpawner;
  pb::Handle<EnemyProjectileSpawner> _projectileSpawner;
  pb::Handle<pb::ParticleSystem> _meleeParticles;
  BossWaveMinions _minionIds;
  bool _lightAttack = false;
  pb::Subscription _onBossWaveSpawned;
  pb::Subscription _onEnemyDestroyed;
};

/// On the chemist boss's melee animation state: the strike's wind-up sound.
class ChemistBossMeleeBehaviour : public pb::StateBehaviour {
 public:
  void OnStateEnter(pb::Animator& animator, const pb::AnimatorStateInfo& state) override;
};

}  // namespace planetbot
