/*
 * Weights the three points by 0.25, 0.5 and 0.25 at time 0.5; the weights always sum to 1.
 */
#include "foundation/geometry/QuadraticBezierCurve.h"

namespace planetbot {

pb::Vector3 QuadraticBezierCurve::Evaluate(float time) const {
  float t = pb::Mathf::Clamp01(time);
  float u = 1 - t;
  return u * u * Point0 + 2 * t * u * Point1 + t * t * Point2;
}

}  // namespace planetbot
