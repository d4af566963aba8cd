/*
 * Implements vector, rotation and scalar helpers as free functions that keep no state. Angles are
 * taken and returned in degrees and become radians just around the trigonometric and glm calls;
 * the vector RotateTowards is the exception and takes radians. Small thresholds and clamps catch
 * degenerate input such as zero-length vectors or a cosine rounded past 1. The quaternion
 * functions build on the vector ones, and the clamped interpolators share Clamp01.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace pb {

namespace Vec3 {
float Magnitude(const Vector3& v) {
  return std::sqrt(SqrMagnitude(v));
}
float SqrMagnitude(const Vector3& v) {
  return v.x * v.x + v.y * v.y + v.z * v.z;
}
Vector3 Normalized(const Vector3& v) {
  float m = Magnitude(v);
  return m > 1e-5f ? v / m : Zero;
}
float Distance(const Vector3& a, const Vector3& b) {
  return Magnitude(a - b);
}
float Dot(const Vector3& a, const Vector3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Angle(const Vector3& from, const Vector3& to) {
  float d = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  // A zero-length input has no direction, so the angle reads as 0 instead of NaN.
  if (d < 1e-15f) return 0;
  float c = std::clamp(Dot(from, to) / d, -1.0f, 1.0f);
  return std::acos(c) * Mathf::Rad2Deg;
}
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float a = Angle(from, to);
  // The cross product follows the axis for a positive turn: Forward to Right about Up crosses to
  // (0, 1, 0), giving +90. A zero dot product keeps the plus sign.
  float s = Dot(axis, Cross(from, to));
  return s < 0 ? -a : a;
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 d = target - current;
  float m = Magnitude(d);
  // Returning the target itself makes arrival exact and prevents overshoot; the zero test keeps a
  // negative maxDelta from dividing by zero.
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  float sq = SqrMagnitude(normal);
  if (sq < 1e-15f) return v;
  // Dividing by the squared length lets the normal have any length: (1, 2, 0) on normal (0, 2, 0)
  // gives 4 / 4 = 1 and leaves (1, 0, 0).
  return v - normal * (Dot(v, normal) / sq);
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  float m = Magnitude(v);
  return m > maxLength && m > 0 ? v / m * maxLength : v;
}
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxMagnitude) {
  float lc = Magnitude(current), lt = Magnitude(target);
  if (lc < 1e-6f || lt < 1e-6f) return MoveTowards(current, target, maxMagnitude);
  Vector3 a = current / lc, b = target / lt;
  float angle = std::acos(std::clamp(Dot(a, b), -1.0f, 1.0f));
  float len = Mathf::MoveTowards(lc, lt, maxMagnitude);
  if (angle < 1e-6f) return b * len;
  // The share of the turn allowed this step: 0.5 of 1.5 radians gives a third.
  float t = std::min(1.0f, maxRadians / angle);
  Vector3 axis = Cross(a, b);
  // Opposite directions have no cross product, so any axis perpendicular to the current direction
  // serves; Right replaces Up when that direction is almost vertical.
  if (SqrMagnitude(axis) < 1e-12f) axis = std::abs(a.y) < 0.99f ? Cross(a, Up) : Cross(a, Right);
  Quaternion q = glm::angleAxis(angle * t, Normalized(axis));
  return (q * a) * len;
}
}  // namespace Vec3

namespace Quat {
Quaternion Euler(float x, float y, float z) {
  Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
  Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
  Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
  // The rightmost factor acts first, which gives the z, x, y order.
  return qy * qx * qz;
}
Quaternion Euler(const Vector3& d) {
  return Euler(d.x, d.y, d.z);
}

Vector3 EulerAngles(const Quaternion& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto r = [&](int row, int col) { return m[col][row]; };  // glm is column-major
  // In the y * x * z product this element is -sin(x), so x comes out first and the other angles
  // follow from elements scaled by cos(x).
  float sx = std::clamp(-r(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(r(0, 2), r(2, 2));
    z = std::atan2(r(1, 0), r(1, 1));
  } else {
    // With x at 90 or -90 degrees, y and z turn about the same line and cannot be told apart. All
    // of it goes to y: Euler(90, 30, 10) reads back as (90, 20, 0).
    y = std::atan2(-r(2, 0), r(0, 0));
    z = 0;
  }
  auto wrap = [](float rad) {
    float d = rad * Mathf::Rad2Deg;
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A rounding error just below zero, such as -0.0001, would otherwise show as 359.9999.
    if (d >= 359.9995f) d = 0;
    return d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * Mathf::Deg2Rad, Vec3::Normalized(axis));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Vec3::Normalized(forward);
  if (Vec3::SqrMagnitude(f) < 1e-10f) return Identity;
  Vector3 r = Vec3::Cross(up, f);
  if (Vec3::SqrMagnitude(r) < 1e-10f) {
    // forward parallel to up: pick any right that is perpendicular
    r = Vec3::Cross(std::abs(f.y) < 0.99f ? Vec3::Up : Vec3::Back, f);
  }
  r = Vec3::Normalized(r);
  // Both factors are perpendicular unit vectors, so this one needs no normalising.
  Vector3 u = Vec3::Cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Vec3::Normalized(from), b = Vec3::Normalized(to);
  float d = std::clamp(Vec3::Dot(a, b), -1.0f, 1.0f);
  if (d > 0.999999f) return Identity;
  if (d < -0.999999f) {
    // A half turn between opposite vectors works about any perpendicular axis; Up steps in when
    // the vector lies along Right.
    Vector3 axis = Vec3::Cross(Vec3::Right, a);
    if (Vec3::SqrMagnitude(axis) < 1e-6f) axis = Vec3::Cross(Vec3::Up, a);
    return glm::angleAxis(Mathf::PI, Vec3::Normalized(axis));
  }
  return glm::angleAxis(std::acos(d), Vec3::Normalized(Vec3::Cross(a, b)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. Its arc cosine is
  // half the angle, hence the doubling below.
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  // Negating one end keeps the blend on the shorter way round.
  Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(a * (1 - t) + bb * t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  // Angle reports differences below roughly 0.16 degrees as 0, so the last small step snaps to the
  // target.
  if (angle == 0.0f) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Inverse(const Quaternion& q) {
  return glm::inverse(q);
}
}  // namespace Quat

namespace Mathf {
float Clamp(float v, float min, float max) {
  return v < min ? min : (v > max ? max : v);
}
float Clamp01(float v) {
  return Clamp(v, 0.0f, 1.0f);
}
int Clamp(int v, int min, int max) {
  return v < min ? min : (v > max ? max : v);
}
float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
float InverseLerp(float a, float b, float v) {
  return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  // The result lies above -180 and up to 180: from 10 to 350, Repeat gives 340 and this makes it
  // -20.
  if (d > 180.0f) d -= 360.0f;
  return d;
}
float MoveTowardsAngle(float current, float target, float maxDelta) {
  float d = DeltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  // The result is not wrapped: from 350 towards 10 by 15 gives 365.
  return MoveTowards(current, current + d, maxDelta);
}
bool Approximately(float a, float b) {
  // The tiny absolute floor lets 0 equal 0, since the comparison is strict.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8);
}
float Repeat(float t, float length) {
  // floor makes negatives wrap upwards, so -30 over 360 gives 330; the clamp absorbs rounding at
  // the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 3, t = 4 stays 4 in the period of 6 and folds back to 3 - 1 = 2.
  return length - std::abs(t - length);
}
float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // This cubic is flat at both ends; 0.25 becomes 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
float Sign(float v) {
  return v >= 0 ? 1.0f : -1.0f;
}
float MatchedScale(Vector2 screen, Vector2 reference, float match) {
  const float w = std::max(1.0f, screen.x), h = std::max(1.0f, screen.y);
  const float refW = std::max(1.0f, reference.x), refH = std::max(1.0f, reference.y);
  const float m = std::clamp(match, 0.0f, 1.0f);
  return std::exp2(std::log2(w / refW) * (1 - m) + std::log2(h / refH) * m);
}
}  // namespace Mathf

}  // namespace pb
