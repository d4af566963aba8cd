#pragma once

#include <memory>

#include "enemies/HomingTurret/HomingProjectileSpawner.h"
#include "enemies/HomingTurret/HomingTurretStats.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Object.h"

namespace planetbot {

/// Turns of the turret bone: its up axis is the barrel, and only its heading changes.
namespace turret {
/// `bone` turned about the world's vertical axis by `degrees`.
void Spin(pb::GameObject* bone, float degrees);
/// Whether the barrel of `bone` points within `maxAngle` degrees of `target`, in the ground plane.
bool Aligned(pb::GameObject* bone, const pb::Vector3& target, float maxAngle);
}  // namespace turret

/// The sweep: the bone turns slowly one way (a random start heading the first time, a random
/// way each time) until a target stands within range and in sight.
class HomingTurretPatrol : public EnemyState {
 public:
  HomingTurretPatrol(std::shared_ptr<const EnemyStats> stats, pb::Handle<pb::GameObject> turretBone)
      : EnemyState(std::move(stats), 1), _turretBone(std::move(turretBone)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  float Direction() const { return _direction; }

 private:
  const HomingTurretStats& Turret() const { return static_cast<const HomingTurretStats&>(*_stats); }
  pb::Handle<pb::GameObject> _turretBone;
  float _direction = 1;
  bool _randomize = true;
};

/// Tracking: the bone turns its heading to the target; aligned and past the cooldown, the
/// turret shoots. Out of range or sight it goes back to sweeping.
class HomingTurretChase : public EnemyState {
 public:
  static constexpr float MaxAttackAngle = 5;

  HomingTurretChase(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                    pb::Handle<pb::GameObject> turretBone)
      : EnemyState(std::move(stats), chillSpeedModifier), _turretBone(std::move(turretBone)) {}
  void Enter(EnemyContext) override {}
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const HomingTurretStats& Turret() const { return static_cast<const HomingTurretStats&>(*_stats); }
  pb::Handle<pb::GameObject> _turretBone;
  SimpleTimerRef _cooldownTimer;  ///< kept across visits
};

/// One launch after the aim time, then a pause of the shoot time; the bone holds still.
class HomingTurretShoot : public EnemyState {
 public:
  HomingTurretShoot(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                    pb::Handle<HomingProjectileSpawner> spawner)
      : EnemyState(std::move(stats), chillSpeedModifier), _spawner(std::move(spawner)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const HomingTurretStats& Turret() const { return static_cast<const HomingTurretStats&>(*_stats); }
  pb::Handle<HomingProjectileSpawner> _spawner;
  SimpleTimerRef _shootTimer;
  SimpleTimerRef _aimTimer;
};

/// The turret's confusion: the bone spins fast, changing its way at random every 0.5 to 1 s.
class HomingTurretConfuse : public IEnemyState {
 public:
  HomingTurretConfuse(std::shared_ptr<const HomingTurretStats> stats, pb::Handle<pb::GameObject> turretBone,
                      float duration)
      : _stats(std::move(stats)), _turretBone(std::move(turretBone)), _duration(duration) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  float Duration() const { return _duration; }

 private:
  std::shared_ptr<const HomingTurretStats> _stats;
  pb::Handle<pb::GameObject> _turretBone;
  float _duration;
  SimpleTimerRef _confuseTimer;
  SimpleTimerRef _directionTimer;
  float _direction = 1;
};

/// The turret's push: it stays where it is; the bone spins slowly for as long as the push
/// would have carried an enemy, and the state lasts at least the knockback cooldown.
class HomingTurretKnockback : public IEnemyState {
 public:
  HomingTurretKnockback(std::shared_ptr<const HomingTurretStats> stats, pb::Handle<pb::GameObject> turretBone,
                        const pb::Vector3& knockback);
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  std::shared_ptr<const HomingTurretStats> _stats;
  pb::Vector3 _knockback;
  int _direction;
  pb::Handle<pb::GameObject> _turretBone;
  SimpleTimerRef _knockbackTimer;
  SimpleTimerRef _cooldownTimer;
};

/// The homing turret: never moves and has no agent. Its bone sweeps, tracks the target within
/// range and in sight, and the turret fires homing missiles; with `AttackBeforeActivation` it
/// takes the robot as target from its first run and fires before its section opens, hurting
/// as an obstacle until then.
class HomingTurret : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override { return TurretStats(); }
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }

  pb::GameObject* TurretBone() const { return _turretBone.Get(); }
  HomingProjectileSpawner* Spawner() const { return _spawner.Get(); }

  std::shared_ptr<HomingTurretChase> ChaseState;
  std::shared_ptr<HomingTurretShoot> ShootState;

  static void Describe(pb::Fields<HomingTurret>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &HomingTurret::_stats)
        .Field("_spawner", &HomingTurret::_spawner)
        .Field("_turretBone", &HomingTurret::_turretBone);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnemyDestroy() override;
  EnemyStateRef CreatePatrolState() override;
  EnemyStateRef CreateConfuseState(float duration) override;
  EnemyStateRef CreateKnockbackState(const pb::Vector3& knockback) override;

 private:
  std::shared_ptr<const HomingTurretStats> TurretStats() const;

  std::shared_ptr<const HomingTurretStats> _stats;
  pb::Handle<HomingProjectileSpawner> _spawner;
  pb::Handle<pb::GameObject> _turretBone;
};

}  // namespace planetbot
