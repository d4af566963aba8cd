#pragma once

// Vector and rotation arithmetic in the game's frame: left-handed, y up, x right,
// z forward. A positive rotation about up turns clockwise seen from above, and Euler
// angles (degrees) are applied about z, then x, then y. glm does the arithmetic; none
// of its right-handed helpers (lookAt, perspective) are used unchanged.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pb {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Color = glm::vec4;  ///< r, g, b, a in 0..1

namespace Vec3 {
inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};

float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
/// Unit vector, or zero for a (near) zero vector.
Vector3 Normalized(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
/// Unsigned angle in degrees, 0..180.
float Angle(const Vector3& from, const Vector3& to);
/// Signed angle in degrees about `axis` (positive clockwise about up, seen from above).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  ///< t clamped to 0..1
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
/// Rotates `current` towards `target` by at most `maxRadians`, moving the length by at most `maxMagnitude`.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxMagnitude);
}  // namespace Vec3

namespace Quat {
inline const Quaternion Identity{1, 0, 0, 0};
/// Rotation from Euler angles in degrees, applied about z, then x, then y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
/// Euler angles in degrees (each 0..360) of a rotation, the inverse of `Euler`.
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Rotation whose forward (+z) points along `forward` and whose up is as close to `up` as possible.
/// A zero forward gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::Up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  ///< t clamped to 0..1
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
/// Angle in degrees between two rotations, 0..180.
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);
}  // namespace Quat

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;
float Clamp(float v, float min, float max);
float Clamp01(float v);
int Clamp(int v, int min, int max);
float Lerp(float a, float b, float t);  ///< t clamped
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);
/// Whether two floats are equal within a small relative tolerance.
bool Approximately(float a, float b);
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothStep(float from, float to, float t);
float Sign(float v);  ///< 1 for v >= 0, else -1
/// Screen pixels per layout unit for a layout made at `reference` shown on `screen`:
/// follows the width at `match` 0, the height at 1, and blends the two in log space in
/// between, so halving one side and doubling the other cancel out. Sizes below 1 count as 1.
float MatchedScale(Vector2 screen, Vector2 reference, float match);
}  // namespace Mathf

}  // namespace pb
