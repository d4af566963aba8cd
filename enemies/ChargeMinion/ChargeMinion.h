/*
 * Builds an enemy out of four states: chase, aim, charge and bounce. The first two are shared
 * minion-turn templates bound to this minion's stats, while the charge and the bounce are classes
 * of their own. The minion holds the states through shared pointers and names the chase as its
 * default; a turn call carrying its own id leads to the aim. The charge keeps its findings about a
 * bounce in private fields, whereas the bounce exposes speed, direction and the player flag as
 * public ones.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "enemies/ChargeMinion/ChargeMinionStats.h"
#include "enemies/ExplosiveDroid/ExplosiveDroidFeedback.h"
#include "enemies/common/EnemyAimLine.h"
#include "enemies/common/EnemySwarmManager.h"
#include "enemies/common/MinionTurnStates.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace planetbot {

// Declared ahead because the aim alias names the class before its definition; an alias alone does
// not need the complete type.
class ChargeMinion;
using ChargeMinionChase = MinionTurnChase<ChargeMinionStats>;
using ChargeMinionAim = MinionTurnAim<ChargeMinion, ChargeMinionStats>;

/// The charge: straight at the point where the target stood, braking 1 m before it; a hit or
/// an edge ends it in a bounce.
class ChargeMinionAttack : public IEnemyState {
 public:
  // The charge implements the bare interface and not EnemyState, so it has to keep the stats and
  // the chill modifier itself. The stats are shared and const: a state can read them but not tune
  // them.
  ChargeMinionAttack(std::shared_ptr<const ChargeMinionStats> stats, float chillSpeedModifier)
      : _stats(std::move(stats)), _chillSpeedModifier(chillSpeedModifier) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  float AttackSpeed() const { return _attackSpeed; }
  bool Stopping() const { return _stopping; }

 private:
  static constexpr float _targetDistance = 1.5f;
  std::shared_ptr<const ChargeMinionStats> _stats;
  float _attackSpeed = 0;
  float _chillSpeedModifier;
  SimpleTimerRef _delayTimer;
  bool _stopping = false;
  bool _finished = false;
  bool _bounce = false;
  bool _playerBounce = false;
  pb::Vector3 _bounceDirection{0, 0, -1};
  pb::Vector3 _targetPosition{0, 0, 0};
};

/// Slides and spins until its speed is spent, off the robot once and off every edge.
class ChargeMinionBounce : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  // The inherited constructors cannot set this field or the two below, so they are assigned on the
  // finished object. Until then the speed is 0 and the direction is +Z.
  bool PlayerBounce = false;
  float BounceSpeed = 0;
  pb::Vector3 BounceDirection{0, 0, 1};

 private:
  // The cast is unchecked, so this state must be constructed with a ChargeMinionStats; any other
  // EnemyStats would be read as the wrong type.
  const ChargeMinionStats& Minion() const { return static_cast<const ChargeMinionStats&>(*_stats); }
  static constexpr float _collisionDistance = 1;
  static constexpr float _targetDistance = 1.5f;
  bool _finished = false;
  float _rotationDirection = 1;
};

/// The charge minion: rams the robot and bounces.
class ChargeMinion : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  // Null until ChaseState has been assigned.
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }
  // Makes the inherited id reachable from outside the class, in the same int32_t form that
  // OnCallToAttack takes.
  int32_t InstanceID() const { return GetInstanceID(); }

  /// Listener of the minion turn call: the aim when the call is this minion's.
  void OnCallToAttack(int32_t instanceID);

  std::shared_ptr<ChargeMinionChase> ChaseState;
  std::shared_ptr<ChargeMinionAim> AimState;
  std::shared_ptr<ChargeMinionAttack> AttackState;
  std::shared_ptr<ChargeMinionBounce> BounceState;

  // The base's fields are described first, then the three set up here. The states and the
  // subscription are left out, as they exist only at run time.
  static void Describe(pb::Fields<ChargeMinion>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &ChargeMinion::_stats)
        .Field("_feedback", &ChargeMinion::_feedback)
        .Field("_aimLine", &ChargeMinion::_aimLine);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEnemyDestroy() override;

 private:
  std::shared_ptr<const ChargeMinionStats> MinionStats() const;

  std::shared_ptr<const ChargeMinionStats> _stats;
  pb::Handle<ExplosiveDroidFeedback> _feedback;
  pb::Handle<EnemyAimLine> _aimLine;
  pb::Subscription _onCallToAttack;
};

}  // namespace planetbot
