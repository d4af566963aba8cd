#pragma once

#include <cstdint>
#include <memory>

#include "enemies/TeslaCoilMinion/TeslaCoilMinionStats.h"
#include "enemies/common/EnemySwarmManager.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/presentation/ParticleSystem.h"

namespace planetbot {

/// Closes in to `ChaseDistance` and turns its emitter onto the target; ready once facing it.
/// Every chase after the first attack starts with the cooldown pause.
class TeslaCoilMinionChase : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  bool Pausing() const { return SimpleTimer::Running(_cooldownTimer); }

 private:
  const TeslaCoilMinionStats& Minion() const { return static_cast<const TeslaCoilMinionStats&>(*_stats); }
  static constexpr float _maxAttackAngle = 1;
  bool _readyToAttack = false;
  float _cooldownTime = 0;  ///< 0 until the first attack
  SimpleTimerRef _cooldownTimer;
};

/// Registered for a turn with the target's minion turn manager; keeps facing the target.
class TeslaCoilMinionAttack : public EnemyState {
 public:
  TeslaCoilMinionAttack(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier, int32_t instanceID)
      : EnemyState(std::move(stats), chillSpeedModifier), _instanceID(instanceID) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const TeslaCoilMinionStats& Minion() const { return static_cast<const TeslaCoilMinionStats&>(*_stats); }
  int32_t _instanceID;
  pb::Handle<MinionSwarmManager> _manager;  ///< the one registered with
};

/// The tesla coil minion: shocks at arm's length and recoils.
class TeslaCoilMinion : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }
  int32_t InstanceID() const { return GetInstanceID(); }

  /// Listener of the minion turn call: the strike animation when the call is this minion's.
  void OnCallToAttack(int32_t instanceID);
  /// The strike's hit instant: confirms the turn and shocks the robot in reach.
  void OnAttackHit() override;
  void DealDamage();

  std::shared_ptr<TeslaCoilMinionChase> ChaseState;
  std::shared_ptr<TeslaCoilMinionAttack> AttackState;

  static void Describe(pb::Fields<TeslaCoilMinion>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &TeslaCoilMinion::_stats).Field("_attackParticles", &TeslaCoilMinion::_attackParticles);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEnemyDestroy() override;
  EnemyStateRef CreateKnockbackState(const pb::Vector3& knockback) override;

 private:
  const TeslaCoilMinionStats& Minion() const { return static_cast<const TeslaCoilMinionStats&>(Stats()); }
  std::shared_ptr<const TeslaCoilMinionStats> MinionStats() const;

  std::shared_ptr<const TeslaCoilMinionStats> _stats;
  pb::Handle<pb::ParticleSystem> _attackParticles;
  pb::Handle<MinionSwarmManager> _meleeManager;
  bool _recoil = false;
  pb::Subscription _onCallToAttack;
};

}  // namespace planetbot
