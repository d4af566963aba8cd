#pragma once

#include "platform/physics/Collider.h"

namespace pb {

/// A static triangle mesh (level geometry). It never gives a dynamic body its shape.
class MeshCollider : public Collider {
 public:
  std::vector<Vector3> Vertices;  ///< metres, local
  std::vector<int> Triangles;     ///< three vertex indices per triangle

  /// Replaces the mesh; indices outside the vertex list raise an argument error.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
  std::array<float, 6> ShapeKey() const override;
  void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;

  static void Describe(Fields<MeshCollider>& f) {
    DescribeCommon(f);
    f.Field("Vertices", &MeshCollider::Vertices).Field("Triangles", &MeshCollider::Triangles);
  }

 protected:
  Vector3 LocalHalfExtents() const override;

 private:
  /// Whole triangles whose indices are all valid (content may be broken).
  int ValidTriangleCount() const;
  uint64_t _revision = 0;
};

}  // namespace pb
