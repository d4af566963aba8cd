/*
 * Drives the robot on foot: each Update turns the stick into velocity, animation, footsteps and
 * facing. The stick has priority over the target for facing, and Exit undoes the animation flag
 * and the sound that Update keeps going.
 */
#include "player/PlayerRunState.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/presentation/AudioSource.h"
#include "player/IPlayerMovement.h"
#include "player/IPlayerStateManager.h"
#include "player/PlayerInput.h"
#include "player/PlayerStateTools.h"
#include "player/PlayerTargets.h"

namespace planetbot {

void PlayerRunState::Enter(PlayerContext) {}

void PlayerRunState::Update(PlayerContext context) {
  bool moving = PlayerInput::Moving();
  pb::Vector3 motion = PlayerInput::Motion();
  if (context.Movement) {
    pb::Vector3 v = context.Movement->Velocity();
    // On the ground the stick sets the speed outright: motion.x of 0.5 at a RunSpeed of 6 gives 3
    // units/s.
    if (context.IsGrounded) {
      // The small downward speed keeps the controller pressed to the ground.
      v = pb::Vector3(motion.x * _stats->RunSpeed, -1, motion.z * _stats->RunSpeed);
    } else {
      // In the air the horizontal speed stays as it was and only the fall builds up: gravity -10
      // with scale 2 adds -0.4 in a 0.02 s frame.
      v.y += _gravity * _gravityScale * pb::Time::DeltaTime();
    }
    context.Movement->SetVelocity(v);
  }
  PlayerStateTools::SetBool(context, "Run", moving);
  if (auto* audio = context.FootstepsAudio) {
    // Runs every frame, so Play is called only when silent; otherwise the sound could start over
    // each frame.
    if (moving && !audio->IsPlaying()) audio->Play();
    if (!moving && audio->IsPlaying()) audio->Stop();
  }
  if (moving) {
    PlayerStateTools::RotateTowards(context, PlayerStateTools::LookAlong(motion), _stats->RunAngularSpeed);
    return;
  }
  auto* ui = PlayerTargets::Current();
  pb::GameObject* target = ui && ui->HasPrimaryTarget() ? ui->PrimaryTarget() : nullptr;
  if (target && context.Player) {
    pb::Vector3 offset = target->GetTransform().GetPosition() - context.Player->GetPosition();
    // Flattened so that a higher or lower target does not tilt the robot.
    offset.y = 0;
    // LookAlong answers identity for a zero direction, which would turn the robot to the world's
    // forward; here it keeps its facing.
    if (pb::Vec3::Magnitude(offset) > 1e-5f)
      PlayerStateTools::RotateTowards(context, PlayerStateTools::LookAlong(offset), _stats->RunAngularSpeed);
  }
}

// No further Update follows to clear these, so leaving mid-run must do it.
void PlayerRunState::Exit(PlayerContext context) {
  PlayerStateTools::SetBool(context, "Run", false);
  if (auto* audio = context.FootstepsAudio)
    if (audio->IsPlaying()) audio->Stop();
}

void PlayerRunState::Transition(PlayerContext context, IPlayerStateManager& stateManager) {
  if (context.AutoTakeOff) stateManager.Fly();
}

}  // namespace planetbot
