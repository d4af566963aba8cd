#pragma once

#include "platform/physics/Collider.h"

namespace pb {

/// A capsule along one local axis: two half spheres joined by a cylinder.
class CapsuleCollider : public Collider {
 public:
  float Radius = 0.5f;  ///< metres, local, > 0
  float Height = 2;     ///< metres, local, end to end (at least twice the radius)
  int Direction = 1;    ///< axis: 0 x, 1 y, 2 z

  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
  std::array<float, 6> ShapeKey() const override;

  static void Describe(Fields<CapsuleCollider>& f) {
    DescribeCommon(f);
    f.Field("Radius", &CapsuleCollider::Radius)
        .Field("Height", &CapsuleCollider::Height)
        .Field("Direction", &CapsuleCollider::Direction);
  }

 protected:
  Vector3 LocalHalfExtents() const override;
};

}  // namespace pb
