/*
 * Adds a parabolic lift to a straight line: with height 4, t = 0.25 lifts by 3.
 */
#include "foundation/geometry/MathParabola.h"

namespace planetbot {

pb::Vector3 MathParabola::Parabola(const pb::Vector3& start, const pb::Vector3& end, float height, float t) {
  pb::Vector3 point = pb::Vec3::Lerp(start, end, t);
  point.y += 4 * height * t * (1 - t);
  return point;
}

}  // namespace planetbot
