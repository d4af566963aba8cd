/*
 * Lets the robot drop under gravity with collisions ignored, then reports the fall through
 * Transition. Enter and Exit mirror each other: the animation flag, hidden weapon and ignored
 * collisions set by one are undone by the other.
 */
#include "player/PlayerFallState.h"

#include "platform/core/Time.h"
#include "player/IPlayerMovement.h"
#include "player/IPlayerStateManager.h"
#include "player/PlayerStateTools.h"
#include "player/PlayerWeapon.h"

namespace planetbot {

void PlayerFallState::Enter(PlayerContext context) {
  PlayerStateTools::SetBool(context, "Fall", true);
  if (context.Weapon) context.Weapon->HideWeapon(true);
  if (context.Movement) context.Movement->SetIgnoreCollisions(true);
  _fallTimer = SimpleTimer::CreateFromSeconds(_fallTime);
}

void PlayerFallState::Update(PlayerContext context) {
  if (!context.Movement) return;
  pb::Vector3 v = context.Movement->Velocity();
  // Speed builds up frame by frame: gravity -10, scale 2 and a 0.02 s frame add -0.4.
  v.y += _gravity * _gravityScale * pb::Time::DeltaTime();
  context.Movement->SetVelocity(v);
}

void PlayerFallState::Exit(PlayerContext context) {
  PlayerStateTools::SetBool(context, "Fall", false);
  if (context.Weapon) context.Weapon->HideWeapon(false);
  if (context.Movement) context.Movement->SetIgnoreCollisions(false);
  _fallTimer.reset();
}

void PlayerFallState::Transition(PlayerContext, IPlayerStateManager& stateManager) {
  if (!SimpleTimer::Expired(_fallTimer)) return;
  // Cleared before the call so that one fall is reported once.
  _fallTimer.reset();
  stateManager.Fall();
}

}  // namespace planetbot
