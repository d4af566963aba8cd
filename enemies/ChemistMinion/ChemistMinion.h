#pragma once

#include <cstdint>
#include <memory>

#include "enemies/ChemistMinion/ChemistMinionStats.h"
#include "enemies/ExplosiveDroid/ExplosiveDroidFeedback.h"
#include "enemies/common/EnemyAimLine.h"
#include "enemies/common/EnemySwarmManager.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace planetbot {

/// Runs at the target; near and in sight it stands registered for a turn with the target's
/// minion turn manager. Only the turn call ends it.
class ChemistMinionChase : public EnemyState {
 public:
  ChemistMinionChase(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier, int32_t instanceID)
      : EnemyState(std::move(stats), chillSpeedModifier), _instanceID(instanceID) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext, IEnemyStateManager&) override {}

 private:
  const ChemistMinionStats& Minion() const { return static_cast<const ChemistMinionStats&>(*_stats); }
  int32_t _instanceID;
  pb::Handle<MinionSwarmManager> _swarmManager;
};

/// Turns to the target; once facing it shows the aim line for the aim time, then dashes.
class ChemistMinionAim : public EnemyState {
 public:
  ChemistMinionAim(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                   pb::Handle<EnemyAimLine> aimLine, pb::Handle<ExplosiveDroidFeedback> feedback)
      : EnemyState(std::move(stats), chillSpeedModifier),
        _aimLine(std::move(aimLine)),
        _feedback(std::move(feedback)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  bool Aiming() const { return _aimTimer != nullptr; }

 private:
  const ChemistMinionStats& Minion() const { return static_cast<const ChemistMinionStats&>(*_stats); }
  pb::Handle<EnemyAimLine> _aimLine;
  pb::Handle<ExplosiveDroidFeedback> _feedback;
  SimpleTimerRef _aimTimer;
  bool _attack = false;
};

/// The dash: after the delay, straight ahead with growing speed until it blows up next to the
/// target or at an edge.
class ChemistMinionAttack : public IEnemyState {
 public:
  ChemistMinionAttack(std::shared_ptr<const ChemistMinionStats> stats, float chillSpeedModifier)
      : _stats(std::move(stats)), _chillSpeedModifier(chillSpeedModifier) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext, IEnemyStateManager&) override {}

 private:
  static constexpr float _collisionDistance = 0.5f;
  static constexpr float _targetDistance = 1.5f;
  std::shared_ptr<const ChemistMinionStats> _stats;
  float _attackSpeed = 0;
  float _chillSpeedModifier;
  SimpleTimerRef _delayTimer;
};

/// The chemist minion: a suicide attacker.
class ChemistMinion : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }
  int32_t InstanceID() const { return GetInstanceID(); }

  /// Listener of the minion turn call: the aim when the call is this minion's.
  void OnCallToAttack(int32_t instanceID);
  /// The blast, then its death (source `Self`).
  void Explode();
  /// The blast's damage to a robot `distance` metres away: falls off to the radius, at least 1.
  float ExplodeDamage(float distance) const;

  std::shared_ptr<ChemistMinionChase> ChaseState;
  std::shared_ptr<ChemistMinionAim> AimState;
  std::shared_ptr<ChemistMinionAttack> AttackState;

  static void Describe(pb::Fields<ChemistMinion>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &ChemistMinion::_stats)
        .Field("_aimLine", &ChemistMinion::_aimLine)
        .Field("_feedback", &ChemistMinion::_feedback)
        .Field("_explodeTemplate", &ChemistMinion::_explodeTemplate);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEnemyDestroy() override;
  void Shatter(const EnemyDamage& damage) override;

 private:
  std::shared_ptr<const ChemistMinionStats> MinionStats() const;

  std::shared_ptr<const ChemistMinionStats> _stats;
  pb::Handle<EnemyAimLine> _aimLine;
  pb::Handle<ExplosiveDroidFeedback> _feedback;
  pb::Prefab _explodeTemplate;
  pb::Subscription _onCallToAttack;
};

}  // namespace planetbot
