/*
 * Measures distance, angle and facing on x and z alone, and casts lines against the Covers layer
 * for visibility. The two sight tests differ in height: one flattens both ends to a fixed level,
 * the other follows the heights of the points.
 */
#include "foundation/geometry/Vector3Extensions.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace planetbot {

namespace {

uint32_t CoversMask() {
  return pb::LayerMask::GetMask({"Covers"});
}

}  // namespace

float Vector3Extensions::GroundDistance(const pb::Vector3& origin, const pb::Vector3& destination) {
  float dx = destination.x - origin.x;
  float dz = destination.z - origin.z;
  return std::sqrt(dx * dx + dz * dz);
}

float Vector3Extensions::GroundAngle(const pb::Vector3& a, const pb::Vector3& b) {
  // In double, so that tiny but non-zero vectors are not lost to underflow.
  double la = double(a.x) * a.x + double(a.z) * a.z;
  double lb = double(b.x) * b.x + double(b.z) * b.z;
  double denominator = std::sqrt(la * lb);
  // A vertical or zero vector has no ground direction, and dividing by its length would give no
  // usable cosine.
  if (denominator < 1e-15) return 0;
  // Rounding can push the quotient just past 1 or -1, where acos gives NaN.
  double cosine = std::clamp((double(a.x) * b.x + double(a.z) * b.z) / denominator, -1.0, 1.0);
  return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

pb::Quaternion Vector3Extensions::GroundLookRotation(const pb::Vector3& from, const pb::Vector3& to) {
  pb::Vector3 direction = to - from;
  direction.y = 0;
  return pb::Quat::LookRotation(direction, pb::Vec3::Up);
}

bool Vector3Extensions::LineOfSight(const pb::Vector3& from, const pb::Vector3& to) {
  return !pb::Physics::Linecast({from.x, 0.5f, from.z}, {to.x, 0.5f, to.z}, CoversMask());
}

// Points at heights 2 and 5 are joined by a line from 3 to 6, where LineOfSight would run level at
// 0.5.
bool Vector3Extensions::LineOfSightV2(const pb::Vector3& from, const pb::Vector3& to) {
  return !pb::Physics::Linecast(from + pb::Vec3::Up, to + pb::Vec3::Up, CoversMask());
}

}  // namespace planetbot
