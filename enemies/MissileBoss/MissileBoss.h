#pragma once

#include <memory>
#include <vector>

#include "enemies/MissileBoss/MissileBossStats.h"
#include "enemies/common/BossWaveMinions.h"
#include "enemies/common/EnemyAimLine.h"
#include "enemies/common/MissileBossSpawner.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/presentation/TrailRenderer.h"

namespace planetbot {

/// Base of the missile boss's states that steer through the shared helpers: its stats, typed.
class MissileBossState : public EnemyState {
 public:
  MissileBossState(std::shared_ptr<const MissileBossStats> stats, float chillSpeedModifier)
      : EnemyState(stats, chillSpeedModifier), _boss(std::move(stats)) {}

 protected:
  std::shared_ptr<const MissileBossStats> _boss;
};

/// The stance between attacks: faces the robot, waits the pause the previous attack left
/// (`Cooldown`, none at first), then picks: the single missiles while reinforcements live,
/// else charge and barrage in turn, a charge without a clear lane becoming a barrage.
class MissileBossIdle : public MissileBossState {
 public:
  MissileBossIdle(std::shared_ptr<const MissileBossStats> stats, float chillSpeedModifier);
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  /// Seconds of the next pause; the state handing over writes it before switching, since the
  /// idle reads it on entry.
  float Cooldown = 0;
  bool ChargeNext() const { return _charge; }
  void SetChargeNext(bool charge) { _charge = charge; }

 private:
  SimpleTimerRef _cooldownTimer;
  bool _charge;
};

/// Stands, turns to the robot and, once facing it within a degree, shows the aim line for the
/// aim time (blinking out at its end).
class MissileBossAim : public MissileBossState {
 public:
  MissileBossAim(std::shared_ptr<const MissileBossStats> stats, float chillSpeedModifier,
                 pb::Handle<EnemyAimLine> aimLine)
      : MissileBossState(std::move(stats), chillSpeedModifier), _aimLine(std::move(aimLine)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  bool Aiming() const { return _aimTimer != nullptr; }

 private:
  static constexpr float _maxAttackAngle = 1;
  pb::Handle<EnemyAimLine> _aimLine;
  SimpleTimerRef _aimTimer;
};

/// The charge: after its delay, straight ahead with growing speed at the spot where the robot
/// stood, braking there; it hits a robot it reaches once and stops at the mesh's edge.
class MissileBossCharge : public IEnemyState {
 public:
  MissileBossCharge(std::shared_ptr<const MissileBossStats> stats, float chillSpeedModifier,
                    pb::Handle<pb::TrailRenderer> trail)
      : _stats(std::move(stats)), _trail(std::move(trail)), _chillSpeedModifier(chillSpeedModifier) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  bool Stopping() const { return _stopping; }
  bool Stopped() const { return _stopTimer != nullptr; }
  float AttackSpeed() const { return _attackSpeed; }
  const pb::Vector3& TargetPosition() const { return _targetPosition; }

 private:
  static constexpr float _targetDistance = 1.5f;
  std::shared_ptr<const MissileBossStats> _stats;
  pb::Handle<pb::TrailRenderer> _trail;
  float _attackSpeed = 0;
  float _chillSpeedModifier;
  bool _stopping = false;
  pb::Vector3 _targetPosition{0, 0, 0};
  SimpleTimerRef _delayTimer;
  SimpleTimerRef _stopTimer;
};

/// The barrage: once facing the robot within 15 degrees, one missile an interval onto points
/// scattered around it, until the count is fired.
class MissileBossHeavy : public MissileBossState {
 public:
  MissileBossHeavy(std::shared_ptr<const MissileBossStats> stats, float chillSpeedModifier,
                   pb::Handle<MissileBossSpawner> missileSpawner)
      : MissileBossState(std::move(stats), chillSpeedModifier), _missileSpawner(std::move(missileSpawner)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  /// -1 until the boss faces the robot, then the missiles counted so far.
  int Missiles() const { return _missiles; }

 private:
  static constexpr float _maxAttackAngle = 15;
  pb::Handle<MissileBossSpawner> _missileSpawner;
  SimpleTimerRef _missileTimer;
  int _missiles = -1;
  std::vector<pb::Vector3> _destinations;
};

/// Single missiles near the robot while reinforcements live.
class MissileBossLight : public MissileBossState {
 public:
  MissileBossLight(std::shared_ptr<const MissileBossStats> stats, float chillSpeedModifier,
                   pb::Handle<MissileBossSpawner> missileSpawner)
      : MissileBossState(std::move(stats), chillSpeedModifier), _missileSpawner(std::move(missileSpawner)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  pb::Handle<MissileBossSpawner> _missileSpawner;
  SimpleTimerRef _missileTimer;
};

/// The missile boss.
class MissileBoss : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *BossStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override { return BossStats(); }
  EnemyStateRef DefaultActiveState() const override { return IdleState; }
  float KnockbackModifier() const override { return BossStats()->KnockbackModifier; }

  /// Reinforcements of a boss wave live.
  bool LightAttack() const { return _lightAttack; }
  std::vector<pb::InstanceId> MinionIds() const { return _minionIds.Ids(); }

  void OnBossWaveSpawned(const std::vector<pb::InstanceId>& ids);
  void OnEnemyDestroyed(Enemy& enemy, const EnemyDamage& damage);
  void OnEnemyDamage(const EnemyDamageData& data) override;

  std::shared_ptr<MissileBossIdle> IdleState;
  std::shared_ptr<MissileBossAim> AimState;
  std::shared_ptr<MissileBossCharge> ChargeState;
  std::shared_ptr<MissileBossHeavy> HeavyAttackState;
  std::shared_ptr<MissileBossLight> LightAttackState;

  static void Describe(pb::Fields<MissileBoss>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &MissileBoss::_stats)
        .Field("_aimLine", &MissileBoss::_aimLine)
        .Field("_trail", &MissileBoss::_trail)
        .Field("_missileSpawner", &MissileBoss::_missileSpawner);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnEnemyDestroy() override;

 private:
  std::shared_ptr<const MissileBossStats> BossStats() const;
  void RefreshLightAttack();

  std::shared_ptr<const MissileBossStats> _stats;
  pb::Handle<EnemyAimLine> _aimLine;
  pb::Handle<pb::TrailRenderer> _trail;
  pb::Handle<MissileBossSpawner> _missileSpawner;
  BossWaveMinions _minionIds;
  bool _lightAttack = false;
  pb::Subscription _onBossWaveSpawned;
  pb::Subscription _onEnemyDestroyed;
};

}  // namespace planetbot
