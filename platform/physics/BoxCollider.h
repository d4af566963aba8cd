#pragma once

#include "platform/physics/Collider.h"

namespace pb {

/// An axis-aligned box in the object's local space.
class BoxCollider : public Collider {
 public:
  Vector3 Size{1, 1, 1};  ///< metres, local, each > 0

  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
  std::array<float, 6> ShapeKey() const override;
  void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;

  static void Describe(Fields<BoxCollider>& f) {
    DescribeCommon(f);
    f.Field("Size", &BoxCollider::Size);
  }

 protected:
  Vector3 LocalHalfExtents() const override { return Size * 0.5f; }
};

}  // namespace pb
