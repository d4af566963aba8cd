#pragma once

#include "platform/core/Math.h"

namespace planetbot {

/// The move stick as level objects read it: the on-screen joystick of the Game scene when
/// there is one, otherwise a direction fed by code (tests and tools that run a level without
/// its interface). `Motion` is (x, 0, y) in world axes, of length 1 or zero; `Moving` holds
/// while it is longer than 0.001.
class MoveStick {
 public:
  static pb::Vector3 Motion();
  static bool Moving();
  /// Feeds a direction (normalised here; zero centres the stick), read while no joystick is
  /// loaded.
  static void Set(const pb::Vector3& direction);
  static void Release() { Set(pb::Vec3::Zero); }
};

}  // namespace planetbot
