#pragma once

#include "platform/core/Math.h"

namespace planetbot {

/// The three-point curve along which loot flies to the player.
class QuadraticBezierCurve {
 public:
  pb::Vector3 Point0;  ///< start
  pb::Vector3 Point1;  ///< control point
  pb::Vector3 Point2;  ///< end

  QuadraticBezierCurve(const pb::Vector3& point0, const pb::Vector3& point1, const pb::Vector3& point2)
      : Point0(point0), Point1(point1), Point2(point2) {}

  pb::Vector3 StartPosition() const { return Point0; }
  pb::Vector3 EndPosition() const { return Point2; }
  /// The point at `time`, clamped to 0..1.
  pb::Vector3 Evaluate(float time) const;
};

}  // namespace planetbot
