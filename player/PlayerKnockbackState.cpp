/*
 * Runs two timers in turn: the push drives the velocity until it expires, then the cooldown holds
 * it at zero, and Transition resets the state when that ends.
 */
#include "player/PlayerKnockbackState.h"

#include "player/IPlayerMovement.h"
#include "player/IPlayerStateManager.h"
#include "player/PlayerStateTools.h"

namespace planetbot {

void PlayerKnockbackState::Enter(PlayerContext context) {
  PlayerStateTools::SetTrigger(context, "Knockback");
  _pushTimer = SimpleTimer::CreateFromSeconds(_stats->KnockbackDuration);
  // A cooldown left from an earlier run could let Transition end the push early.
  _cooldownTimer.reset();
}

void PlayerKnockbackState::Update(PlayerContext context) {
  bool pushing = SimpleTimer::Running(_pushTimer);
  if (context.Movement)
    context.Movement->SetVelocity(pushing ? _direction * _stats->KnockbackSpeed : pb::Vec3::Zero);
  if (pushing) {
    // The robot turns to face where the push came from; a zero or vertical direction gives no
    // heading, so it does not turn.
    pb::Vector3 back = -_direction;
    back.y = 0;
    if (pb::Vec3::Magnitude(back) > 1e-5f)
      PlayerStateTools::RotateTowards(context, PlayerStateTools::LookAlong(back), _stats->RunAngularSpeed);
  }
  if (SimpleTimer::Expired(_pushTimer)) {
    _pushTimer.reset();
    _cooldownTimer = SimpleTimer::CreateFromSeconds(_stats->KnockbackCooldown);
  }
}

void PlayerKnockbackState::Exit(PlayerContext) {}

void PlayerKnockbackState::Transition(PlayerContext, IPlayerStateManager& stateManager) {
  if (SimpleTimer::Expired(_cooldownTimer)) stateManager.ResetState();
}

}  // namespace planetbot
