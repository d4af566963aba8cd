#pragma once

// Conversions between the game's glm types and Bullet's. Both use the same axes (x right,
// y up, z forward), so values pass through unchanged; only the layouts differ.

#include <btBulletCollisionCommon.h>

#include "platform/core/Math.h"

namespace pb::detail {

inline btVector3 ToBullet(const Vector3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBullet(const btVector3& v) {
  return Vector3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
inline btQuaternion ToBullet(const Quaternion& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBullet(const btQuaternion& q) {
  return Quaternion(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                    static_cast<float>(q.z()));
}
inline btTransform ToBullet(const Vector3& p, const Quaternion& q) {
  return btTransform(ToBullet(q), ToBullet(p));
}

}  // namespace pb::detail
