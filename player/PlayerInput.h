#pragma once

#include "platform/core/Math.h"

namespace planetbot {

/// The stick as the robot steers by it: the Game scene's joystick when one is loaded,
/// otherwise the direction fed to the level's move stick (levels run without an interface).
class PlayerInput {
 public:
  /// A unit vector (x, 0, z) in world axes while moving, else zero.
  static pb::Vector3 Motion();
  static bool Moving();
  /// A finger holds the stick, even a centred one. Without a joystick: while moving.
  static bool JoystickActive();
};

}  // namespace planetbot
