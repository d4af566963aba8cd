#pragma once

#include <string>

#include "platform/core/Math.h"
#include "player/PlayerContext.h"

namespace planetbot {

/// Small steps the movement states share.
class PlayerStateTools {
 public:
  static void SetBool(const PlayerContext& context, const std::string& name, bool value);
  static void SetTrigger(const PlayerContext& context, const std::string& name);
  /// Turns the robot toward `rotation` by at most `degreesPerSecond` x the frame time.
  static void RotateTowards(const PlayerContext& context, const pb::Quaternion& rotation,
                            float degreesPerSecond);
  /// The look rotation of a ground direction; the identity for a zero direction.
  static pb::Quaternion LookAlong(const pb::Vector3& direction);
};

}  // namespace planetbot
