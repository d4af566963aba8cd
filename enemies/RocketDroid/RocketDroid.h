#pragma once

#include <memory>

#include "enemies/RocketDroid/RocketDroidStats.h"
#include "enemies/common/MissileBossSpawner.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Object.h"

namespace planetbot {

/// Facing: the droid stands turning to its target; after the pause since the last launch
/// (none the first time) and once it faces the target it starts a launch. It fires wherever
/// the target is: no range or sight test.
class RocketDroidChase : public EnemyState {
 public:
  static constexpr float MaxAttackAngle = 5;

  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  /// The pause the next visit waits before a launch.
  float Cooldown() const { return _cooldown; }

 private:
  const RocketDroidStats& Droid() const { return static_cast<const RocketDroidStats&>(*_stats); }
  SimpleTimerRef _cooldownTimer;
  float _cooldown = 0;
};

/// One launch: after the attack delay, in the first frame the droid faces the target within
/// 15 degrees; then the attack duration.
class RocketDroidShoot : public EnemyState {
 public:
  static constexpr float MaxAttackAngle = 15;
  /// Metres at which a launch reaches the missile's full arc height.
  static constexpr float MissileMaxDistance = 14;

  RocketDroidShoot(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                   pb::Handle<MissileBossSpawner> missileSpawner)
      : EnemyState(std::move(stats), chillSpeedModifier), _missileSpawner(std::move(missileSpawner)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const RocketDroidStats& Droid() const { return static_cast<const RocketDroidStats&>(*_stats); }
  void Launch(const EnemyContext& context);

  pb::Handle<MissileBossSpawner> _missileSpawner;
  SimpleTimerRef _attackTimer;
  SimpleTimerRef _delayTimer;
};

/// The rocket droid: stays where it stands and lobs missiles at random points about its
/// target from its two-tube launcher.
class RocketDroid : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }

  MissileBossSpawner* MissileSpawner() const { return _missileSpawner.Get(); }

  std::shared_ptr<RocketDroidChase> ChaseState;
  std::shared_ptr<RocketDroidShoot> ShootState;

  static void Describe(pb::Fields<RocketDroid>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &RocketDroid::_stats).Field("_missileSpawner", &RocketDroid::_missileSpawner);
  }

 protected:
  void Awake() override;
  void OnEnemyDestroy() override {}

 private:
  std::shared_ptr<const RocketDroidStats> _stats;
  pb::Handle<MissileBossSpawner> _missileSpawner;
};

}  // namespace planetbot
