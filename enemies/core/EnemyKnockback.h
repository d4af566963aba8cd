#pragma once

#include "enemies/core/IEnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Math.h"

namespace planetbot {

/// A push: slides the enemy along the knockback at `speed` for length / speed seconds, then
/// holds it until the cooldown is over, then goes back to the default state.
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
};

}  // namespace planetbot
