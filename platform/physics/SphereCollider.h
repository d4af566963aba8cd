#pragma once

#include "platform/physics/Collider.h"

namespace pb {

/// A sphere; under a non-uniform scale its radius follows the largest axis.
class SphereCollider : public Collider {
 public:
  float Radius = 0.5f;  ///< metres, local, > 0

  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
  std::array<float, 6> ShapeKey() const override;

  static void Describe(Fields<SphereCollider>& f) {
    DescribeCommon(f);
    f.Field("Radius", &SphereCollider::Radius);
  }

 protected:
  Vector3 LocalHalfExtents() const override { return Vector3(Radius); }
};

}  // namespace pb
