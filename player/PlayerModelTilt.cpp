/*
 * Eases the model's local rotation each frame towards the lean or back upright.
 */
#include "player/PlayerModelTilt.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerModelTilt);

void PlayerModelTilt::Update() {
  pb::Quaternion target = Tilt ? pb::Quat::AngleAxis(_tiltAngle, pb::Vec3::Right) : pb::Quat::Identity;
  // At the default speed a 0.02 s frame blends 0.4 of the way; from 0.05 s the clamp gives 1.
  float t = std::clamp(_tiltSpeed * pb::Time::DeltaTime(), 0.0f, 1.0f);
  GetTransform().SetLocalRotation(pb::Quat::Slerp(GetTransform().GetLocalRotation(), target, t));
}

}  // namespace planetbot
