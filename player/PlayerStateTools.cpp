/*
 * Small helpers for the player states that drive the animator and turn the robot, doing nothing
 * when the context lacks the part they need.
 */
#include "player/PlayerStateTools.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Animator.h"

namespace planetbot {

void PlayerStateTools::SetBool(const PlayerContext& context, const std::string& name, bool value) {
  if (context.Animator) context.Animator->SetBool(name, value);
}

void PlayerStateTools::SetTrigger(const PlayerContext& context, const std::string& name) {
  if (context.Animator) context.Animator->SetTrigger(name);
}

void PlayerStateTools::RotateTowards(const PlayerContext& context, const pb::Quaternion& rotation,
                                     float degreesPerSecond) {
  if (!context.Player) return;
  pb::Quaternion current = context.Player->GetRotation();
  // Limits the turn by frame time: 360 degrees per second over 0.02 s allows 7.2 degrees.
  context.Player->SetRotation(
      pb::Quat::RotateTowards(current, rotation, degreesPerSecond * pb::Time::DeltaTime()));
}

pb::Quaternion PlayerStateTools::LookAlong(const pb::Vector3& direction) {
  // A zero direction has no facing, so identity stands in; callers that want to keep the current
  // rotation must test the length first.
  if (pb::Vec3::Magnitude(direction) <= 1e-5f) return pb::Quat::Identity;
  return pb::Quat::LookRotation(direction);
}

}  // namespace planetbot
