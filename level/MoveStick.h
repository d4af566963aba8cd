#pragma once

#include "platform/core/Math.h"

namespace planetbot {

/// The move stick as level objects read it: `Motion` is the stick direction as (x, 0, y) in
/// world axes, of length 1 or zero; `Moving` holds while it is longer than 0.001.
///
/// Stand-in: the on-screen joystick is being written elsewhere. Until it lands the stick is
/// fed here by the scripted input and by tests. Replace the bodies, not the callers.
class MoveStick {
 public:
  static pb::Vector3 Motion();
  static bool Moving();
  /// Sets the stick direction (normalised here; zero centres the stick).
  static void Set(const pb::Vector3& direction);
  static void Release() { Set(pb::Vec3::Zero); }
};

}  // namespace planetbot
