#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "enemies/LaserBoss/LaserBossBlink.h"
#include "enemies/LaserBoss/LaserBossMuzzle.h"
#include "enemies/LaserBoss/LaserBossStats.h"
#include "enemies/LaserBoss/LaserWallSpawner.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Object.h"
#include "platform/presentation/AudioSource.h"
#include "platform/presentation/ParticleSystem.h"
#include "platform/presentation/StateBehaviour.h"

namespace planetbot {

enum class LaserBossAttack { Default = 0, Shoot = 1, Wall = 2 };

/// Base of the laser boss's states: they read its stats.
class LaserBossState : public EnemyState {
 public:
  using EnemyState::EnemyState;

 protected:
  const LaserBossStats& Boss() const { return static_cast<const LaserBossStats&>(*_stats); }
  /// 3D metres from the boss to its target; infinite without one.
  static float DistanceToTarget(const EnemyContext& context);
};

/// Walks to a spot in sight of the robot within `ChaseDistance` (a side step from the strafing
/// service, or the robot itself), then picks the next attack.
class LaserBossChase : public LaserBossState {
 public:
  using LaserBossState::LaserBossState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  /// The attack a draw `r` in [0, 1) gives: a sweep below 0.4, else a wall, but never the same
  /// one a fourth time in a row. Counts the result.
  LaserBossAttack ChooseAttack(float r);
  const std::optional<pb::Vector3>& Destination() const { return _destination; }

 private:
  void UpdateDestination(const EnemyContext& context);

  std::optional<pb::Vector3> _destination;
  int32_t _sameAttackCount = 0;
  LaserBossAttack _lastAttack = LaserBossAttack::Default;
};

/// Faces the robot, picks one muzzle or both once it faces it, and fires after `LaserAimTime`.
/// No muzzle is picked until `LaserCooldown` has passed since the last shot.
class LaserBossAim : public LaserBossState {
 public:
  LaserBossAim(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
               pb::Handle<LaserBossMuzzle> muzzle1, pb::Handle<LaserBossMuzzle> muzzle2,
               pb::Handle<LaserBossBlink> blink)
      : LaserBossState(std::move(stats), chillSpeedModifier),
        _muzzle1(std::move(muzzle1)),
        _muzzle2(std::move(muzzle2)),
        _blink(std::move(blink)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  bool Aiming() const { return static_cast<bool>(_aimTimer); }
  bool CoolingDown() const { return SimpleTimer::Running(_cooldownTimer); }

 private:
  static constexpr float _maxAttackAngle = 1;
  pb::Handle<LaserBossMuzzle> _muzzle1, _muzzle2;
  pb::Handle<LaserBossBlink> _blink;
  SimpleTimerRef _aimTimer;
  SimpleTimerRef _cooldownTimer;
};

/// Holds the sweep: pitches the beams onto the robot and keeps the laser sound going while a
/// muzzle sweeps.
class LaserBossShoot : public LaserBossState {
 public:
  LaserBossShoot(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                 pb::Handle<LaserBossMuzzle> muzzle1, pb::Handle<LaserBossMuzzle> muzzle2,
                 pb::Handle<pb::AudioSource> laserAudio)
      : LaserBossState(std::move(stats), chillSpeedModifier),
        _muzzle1(std::move(muzzle1)),
        _muzzle2(std::move(muzzle2)),
        _laserAudio(std::move(laserAudio)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  bool BothIdle() const;
  pb::Handle<LaserBossMuzzle> _muzzle1, _muzzle2;
  pb::Handle<pb::AudioSource> _laserAudio;
};

/// The area strike: lasts `MeleeCooldown`; the blow itself is the clip's melee-hit event.
class LaserBossMelee : public LaserBossState {
 public:
  using LaserBossState::LaserBossState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  SimpleTimerRef _cooldownTimer;
};

/// Faces the robot and throws a wall; the wall leaves at the clip's attack-hit event.
class LaserBossWall : public LaserBossState {
 public:
  using LaserBossState::LaserBossState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  bool Thrown() const { return static_cast<bool>(_cooldownTimer); }

 private:
  static constexpr float _maxAttackAngle = 1;
  SimpleTimerRef _cooldownTimer;
};

/// The laser boss.
class LaserBoss : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }
  float KnockbackModifier() const override { return Boss().KnockbackModifier; }
  float KnockbackCooldown() const override { return Boss().KnockbackCooldown; }

  /// The throw's hit instant: a wall leaves within the spread of the boss's facing.
  void OnAttackHit() override;
  /// The strike's hit instant (bound in content to the clip's melee-hit event).
  void OnMeleeHit();
  void DealMeleeDamage();
  void OnEnemyDamage(const EnemyDamageData& data) override;

  LaserBossMuzzle* Muzzle1() const { return _muzzle1.Get(); }
  LaserBossMuzzle* Muzzle2() const { return _muzzle2.Get(); }
  pb::AudioSource* LaserAudio() const { return _laserAudio.Get(); }

  std::shared_ptr<LaserBossChase> ChaseState;
  std::shared_ptr<LaserBossAim> AimState;
  std::shared_ptr<LaserBossShoot> ShootState;
  std::shared_ptr<LaserBossMelee> MeleeState;
  std::shared_ptr<LaserBossWall> WallState;

  static void Describe(pb::Fields<LaserBoss>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &LaserBoss::_stats)
        .Field("_meleeParticles", &LaserBoss::_meleeParticles)
        .Field("_muzzle1", &LaserBoss::_muzzle1)
        .Field("_muzzle2", &LaserBoss::_muzzle2)
        .Field("_wallSpawner", &LaserBoss::_wallSpawner)
        .Field("_blink", &LaserBoss::_blink)
        .Field("_laserAudio", &LaserBoss::_laserAudio);
    f.Method("OnMeleeHit", &LaserBoss::OnMeleeHit);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnemyDestroy() override;

 private:
  const LaserBossStats& Boss() const { return static_cast<const LaserBossStats&>(Stats()); }
  std::shared_ptr<const LaserBossStats> BossStats() const;

  std::shared_ptr<const LaserBossStats> _stats;
  pb::Handle<pb::ParticleSystem> _meleeParticles;
  pb::Handle<LaserBossMuzzle> _muzzle1;
  pb::Handle<LaserBossMuzzle> _muzzle2;
  pb::Handle<LaserWallSpawner> _wallSpawner;
  pb::Handle<LaserBossBlink> _blink;
  pb::Handle<pb::AudioSource> _laserAudio;
};

/// On the melee clip's state: the strike's wind-up sound.
class LaserBossMeleeBehaviour : public pb::StateBehaviour {
 public:
  void OnStateEnter(pb::Animator& animator, const pb::AnimatorStateInfo& state) override;
};

}  // namespace planetbot
