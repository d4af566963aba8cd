#pragma once

#include <cstdint>
#include <memory>

#include "enemies/ChemistMinion/ChemistMinionStats.h"
#include "enemies/ExplosiveDroid/ExplosiveDroidFeedback.h"
#include "enemies/common/EnemyAimLine.h"
#include "enemies/common/EnemySelfDestruct.h"
#include "enemies/common/EnemySwarmManager.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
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

/// The chemist minion: a suicide attacker.
class ChemistMinion : public SelfDestructEnemy {
 public:
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }
  int32_t InstanceID() const { return GetInstanceID(); }

  /// Listener of the minion turn call: the aim when the call is this minion's.
  void OnCallToAttack(int32_t instanceID);

  std::shared_ptr<ChemistMinionChase> ChaseState;
  std::shared_ptr<ChemistMinionAim> AimState;
  std::shared_ptr<EnemyDashExplodeAttack> AttackState;

  static void Describe(pb::Fields<ChemistMinion>& f) {
    DescribeSelfDestruct(f);
    f.Field("_stats", &ChemistMinion::_stats)
        .Field("_aimLine", &ChemistMinion::_aimLine)
        .Field("_feedback", &ChemistMinion::_feedback);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEnemyDestroy() override;
  std::shared_ptr<const SelfDestructStats> BlastStats() const override { return MinionStats(); }
  void PlayExplosionFeedback() override;

 private:
  std::shared_ptr<const ChemistMinionStats> MinionStats() const { return StatsOrDefaults(_stats); }

  std::shared_ptr<const ChemistMinionStats> _stats;
  pb::Handle<EnemyAimLine> _aimLine;
  pb::Handle<ExplosiveDroidFeedback> _feedback;
  pb::Subscription _onCallToAttack;
};

}  // namespace planetbot
