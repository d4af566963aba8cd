#pragma once

#include <memory>

#include "enemies/FlameMinion/FlameDroidArea.h"
#include "enemies/FlameMinion/FlameDroidMuzzle.h"
#include "enemies/FlameMinion/FlameDroidStats.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Object.h"

namespace planetbot {

/// Runs at the target with the aim pivot levelled; near and in sight it stops to aim.
class FlameDroidChase : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const FlameDroidStats& Flame() const { return static_cast<const FlameDroidStats&>(*_stats); }
};

/// Stands turning to the target; once the cooldown of the last flames is over it shows the
/// cone marker for the aim time, then starts the flames. Once the marker shows, only a lost
/// sight of the target breaks the aim off.
class FlameDroidAim : public EnemyState {
 public:
  FlameDroidAim(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                pb::Handle<FlameDroidArea> attackArea)
      : EnemyState(std::move(stats), chillSpeedModifier), _attackArea(std::move(attackArea)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  bool Aiming() const { return static_cast<bool>(_aimTimer); }

 private:
  const FlameDroidStats& Flame() const { return static_cast<const FlameDroidStats&>(*_stats); }
  pb::Handle<FlameDroidArea> _attackArea;
  SimpleTimerRef _aimTimer;       ///< none until the marker shows
  SimpleTimerRef _cooldownTimer;  ///< kept across visits: the pause after the last flames
};

/// The flames: the enemy stands still, neither turning nor moving, for the attack time.
class FlameDroidAttack : public IEnemyState {
 public:
  FlameDroidAttack(std::shared_ptr<const FlameDroidStats> stats, pb::Handle<FlameDroidArea> attackArea,
                   pb::Handle<FlameDroidMuzzle> muzzle)
      : _stats(std::move(stats)), _attackArea(std::move(attackArea)), _muzzle(std::move(muzzle)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext) override {}
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  std::shared_ptr<const FlameDroidStats> _stats;
  pb::Handle<FlameDroidArea> _attackArea;
  pb::Handle<FlameDroidMuzzle> _muzzle;
  SimpleTimerRef _attackTimer;
};

/// The flame droid: runs up, marks its cone on the ground while it aims, then burns the robot
/// standing in it.
class FlameDroid : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override { return FlameStats(); }
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }

  FlameDroidArea* AttackArea() const { return _attackArea.Get(); }
  FlameDroidMuzzle* Muzzle() const { return _muzzle.Get(); }

  std::shared_ptr<FlameDroidChase> ChaseState;
  std::shared_ptr<FlameDroidAim> AimState;
  std::shared_ptr<FlameDroidAttack> AttackState;

  static void Describe(pb::Fields<FlameDroid>& f) {
    DescribeFlameEnemy(f);
    f.Field("_stats", &FlameDroid::_stats);
  }

 protected:
  /// The fields both flame kinds share; each names its own stats.
  template <class T>
  static void DescribeFlameEnemy(pb::Fields<T>& f) {
    DescribeEnemy(f);
    f.template Field<pb::Handle<FlameDroidMuzzle>>("_muzzle", &T::_muzzle)
        .template Field<pb::Handle<FlameDroidArea>>("_attackArea", &T::_attackArea);
  }

  /// The kind's stats record, or the code defaults without one.
  virtual std::shared_ptr<const FlameDroidStats> FlameStats() const;

  void Awake() override;
  void Start() override;
  void OnEnemyDestroy() override;

  pb::Handle<FlameDroidMuzzle> _muzzle;
  pb::Handle<FlameDroidArea> _attackArea;

 private:
  std::shared_ptr<const FlameDroidStats> _stats;
};

}  // namespace planetbot
