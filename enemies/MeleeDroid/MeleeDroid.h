#pragma once

#include <cstdint>
#include <memory>

#include "enemies/MeleeDroid/MeleeDroidStats.h"
#include "enemies/common/EnemySwarmManager.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace planetbot {

/// Chases the target; holds still while a strike plays. Near and in sight it turns into the
/// attack state.
class MeleeDroidChase : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const MeleeDroidStats& Droid() const { return static_cast<const MeleeDroidStats&>(*_stats); }
};

/// Registered for a turn with the target's melee turn manager while in this state; keeps
/// closing in until called, and stands turning to the target while the strike plays. Back to
/// the chase (unregistered) once no strike plays and the target is beyond the stop distance
/// or out of sight.
class MeleeDroidAttack : public EnemyState {
 public:
  MeleeDroidAttack(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier, int32_t instanceID)
      : EnemyState(std::move(stats), chillSpeedModifier), _instanceID(instanceID) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const MeleeDroidStats& Droid() const { return static_cast<const MeleeDroidStats&>(*_stats); }
  int32_t _instanceID;
  pb::Handle<MeleeSwarmManager> _manager;  ///< the one registered with
};

/// The melee droid: the basic close-combat robot.
class MeleeDroid : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }
  /// The id the turn manager calls.
  int32_t InstanceID() const { return GetInstanceID(); }

  /// Listener of the melee turn call: the strike animation when the call is this droid's.
  void OnCallToAttack(int32_t instanceID);
  /// The strike's hit instant: confirms the turn and hurts the robot within `AttackRange`.
  void OnAttackHit() override;

  std::shared_ptr<MeleeDroidChase> ChaseState;
  std::shared_ptr<MeleeDroidAttack> AttackState;

  static void Describe(pb::Fields<MeleeDroid>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &MeleeDroid::_stats)
        .Field("_largeKnockbackThreshold", &MeleeDroid::_largeKnockbackThreshold);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEnemyDestroy() override;
  void KnockbackAnimate(const EnemyDamage& damage) override;

 private:
  const MeleeDroidStats& Droid() const { return static_cast<const MeleeDroidStats&>(Stats()); }

  std::shared_ptr<const MeleeDroidStats> _stats;
  float _largeKnockbackThreshold = 4;  ///< metres of push that play the large stagger
  pb::Handle<MeleeSwarmManager> _meleeManager;
  pb::Subscription _onCallToAttack;
};

}  // namespace planetbot
