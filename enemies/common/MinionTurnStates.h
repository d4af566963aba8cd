#pragma once

#include <cstdint>
#include <memory>

#include "enemies/ExplosiveDroid/ExplosiveDroidFeedback.h"
#include "enemies/common/EnemyAimLine.h"
#include "enemies/common/EnemyDash.h"
#include "enemies/common/EnemySwarmManager.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace planetbot {

// The chase and the aim of the minions that take turns at the robot (the chemist and the
// charge minions). `KindStats` gives `AttackDistance` and `GetAimTime()`, and `AttackCooldown`
// where the kind waits between aims; `Host` holds the `AttackState` and `ChaseState` the aim
// leaves for.

/// Runs at the target; near and in sight it stands registered for a turn with the target's
/// minion turn manager. Only the turn call ends it.
template <class KindStats>
class MinionTurnChase : public EnemyState {
 public:
  /// `animateMove`: the chase sets the animator's "Move" while it runs.
  MinionTurnChase(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier, int32_t instanceID,
                  bool animateMove)
      : EnemyState(std::move(stats), chillSpeedModifier),
        _instanceID(instanceID),
        _animateMove(animateMove) {}

  void Enter(EnemyContext context) override {
    if (_animateMove) SetBool(context, "Move", true);
    _swarmManager =
        context.Target ? context.Target->GetGameObject().GetComponent<MinionSwarmManager>() : nullptr;
  }

  void Update(EnemyContext context) override {
    if (!context.Target) {
      ResetPath(context);  // nothing to chase yet: hold still
      return;
    }
    if (!_swarmManager) _swarmManager = context.Target->GetGameObject().GetComponent<MinionSwarmManager>();
    ChaseTarget(context);
    auto* manager = _swarmManager.Get();
    if (GroundDistanceToTarget(context) <= Minion().AttackDistance &&
        LineOfSight(*context.Enemy, *context.Target)) {
      if (manager) manager->RegisterEnemy(_instanceID);
      SetStopped(context, true);
    } else {
      if (manager) manager->UnregisterEnemy(_instanceID);
      SetStopped(context, false);
    }
  }

  void Exit(EnemyContext context) override {
    if (_animateMove) SetBool(context, "Move", false);
    SetStopped(context, false);
    ResetPath(context);
    if (auto* manager = _swarmManager.Get()) manager->UnregisterEnemy(_instanceID);
  }

  void Transition(EnemyContext, IEnemyStateManager&) override {}

 private:
  const KindStats& Minion() const { return static_cast<const KindStats&>(*_stats); }
  int32_t _instanceID;
  bool _animateMove;
  pb::Handle<MinionSwarmManager> _swarmManager;
};

/// Turns to the target; once facing it (and past the cooldown since the last aim began, for
/// a kind that has one) shows the aim line for the aim time, then attacks.
template <class Host, class KindStats>
class MinionTurnAim : public EnemyState {
 public:
  MinionTurnAim(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                pb::Handle<EnemyAimLine> aimLine, pb::Handle<ExplosiveDroidFeedback> feedback)
      : EnemyState(std::move(stats), chillSpeedModifier),
        _aimLine(std::move(aimLine)),
        _feedback(std::move(feedback)) {}

  void Enter(EnemyContext context) override {
    _attack = false;
    SetStopped(context, true);
    _aimTimer.reset();
    _cooldownTimer = SimpleTimer::CreateFromSeconds(_cooldown);
    if (auto* feedback = _feedback.Get()) feedback->Play();
  }

  void Update(EnemyContext context) override {
    RotateTowardsTarget(context);
    if (_aimTimer) {
      if (auto* line = _aimLine.Get())
        if (_aimTimer->RemainingTime() < line->HideAimAnimationDuration()) line->Hide(true);
    } else if (SimpleTimer::ExpiredOrNotRunning(_cooldownTimer) && CheckAttackAngle(context, 1)) {
      _aimTimer = SimpleTimer::CreateFromSeconds(Minion().GetAimTime());
      if (auto* line = _aimLine.Get()) line->Show(*context.Target);
    }
  }

  void Exit(EnemyContext context) override {
    SetStopped(context, false);
    if (auto* line = _aimLine.Get()) line->Hide(false);
    if (!_attack)
      if (auto* feedback = _feedback.Get()) feedback->Stop();
  }

  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override {
    auto* host = dynamic_cast<Host*>(&stateManager);
    if (!host) return;
    dash::LeaveAim(context, stateManager, _aimTimer, _attack, host->AttackState, host->ChaseState);
    if constexpr (requires(const KindStats& s) { s.AttackCooldown; })
      if (_attack) _cooldown = Minion().AttackCooldown;
  }

  bool Aiming() const { return _aimTimer != nullptr; }

 private:
  const KindStats& Minion() const { return static_cast<const KindStats&>(*_stats); }
  pb::Handle<EnemyAimLine> _aimLine;
  pb::Handle<ExplosiveDroidFeedback> _feedback;
  SimpleTimerRef _aimTimer;
  SimpleTimerRef _cooldownTimer;
  float _cooldown = 0;  ///< 0 until the first attack
  bool _attack = false;
};

}  // namespace planetbot
