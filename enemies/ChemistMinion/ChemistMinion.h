/*
 * Declares a self-destructing enemy that takes its chase and aim from the shared turn templates
 * and its attack from the common dash. It rests in the chase until a call with its id moves it to
 * the aim. One stats object feeds both the dash attack and the blast, through MinionStats.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "enemies/ChemistMinion/ChemistMinionStats.h"
#include "enemies/ExplosiveDroid/ExplosiveDroidFeedback.h"
#include "enemies/common/EnemyAimLine.h"
#include "enemies/common/EnemySelfDestruct.h"
#include "enemies/common/EnemySwarmManager.h"
#include "enemies/common/MinionTurnStates.h"
#include "enemies/common/StatsOrDefaults.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace planetbot {

// The aim alias below names the class as a template argument before its definition.
class ChemistMinion;
using ChemistMinionChase = MinionTurnChase<ChemistMinionStats>;
using ChemistMinionAim = MinionTurnAim<ChemistMinion, ChemistMinionStats>;

/// The chemist minion: a suicide attacker.
class ChemistMinion : public SelfDestructEnemy {
 public:
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }
  // Turn calls are matched against this id, and the chase state is given the same one.
  int32_t InstanceID() const { return GetInstanceID(); }

  /// Listener of the minion turn call: the aim when the call is this minion's.
  void OnCallToAttack(int32_t instanceID);

  // The three states are null until Awake has run, and so is what DefaultActiveState returns.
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
  // Held only between OnEnable and OnDisable, so a disabled minion hears no calls.
  pb::Subscription _onCallToAttack;
};

}  // namespace planetbot
