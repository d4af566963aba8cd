#pragma once

#include "enemies/core/IEnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Math.h"

namespace planetbot {

/// A push: slides the enemy the knockback's length at `speed` (length / speed seconds), holds
/// it until the cooldown is over, then goes back to the default state.
class EnemyKnockback : public IEnemyState {
 public:
  EnemyKnockback(const pb::Vector3& knockback, float speed, float cooldown)
      : _speed(speed), _cooldown(cooldown), _knockback(knockback) {}

  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  float _speed;
  float _cooldown;
  pb::Vector3 _knockback;
  SimpleTimerRef _knockbackTimer;
  SimpleTimerRef _cooldownTimer;
  float _travelled = 0;     ///< metres of the push handed to the agent so far
  bool _delivered = false;  ///< the agent has moved all of it
};

}  // namespace planetbot
