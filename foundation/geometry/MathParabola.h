#pragma once

#include "platform/core/Math.h"

namespace planetbot {

/// The arc of a lobbed projectile (missiles, bombs).
class MathParabola {
 public:
  /// The point at progress `t` of an arc from `start` to `end` that rises `height` above the
  /// straight line at t = 0.5. The line is followed with `t` clamped to 0..1, the lift with
  /// `t` as given, so a `t` past 1 sinks below the end while x and z stay there.
  static pb::Vector3 Parabola(const pb::Vector3& start, const pb::Vector3& end, float height, float t);
};

}  // namespace planetbot
