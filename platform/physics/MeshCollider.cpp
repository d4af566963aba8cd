/*
 * Turns vertex and index lists into a Bullet collision shape, and into world-space triangles
 * appended to a caller's lists. Both paths count the valid triangles first, because the lists are
 * public fields that can be filled without `SetMesh`; one bad index makes the whole mesh count as
 * empty. `SetMesh` refuses such data outright and raises the revision that feeds the shape key.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"

namespace pb {

PB_REGISTER_COMPONENT(MeshCollider);

namespace {

// Bullet's mesh shape keeps a pointer to its triangles; this keeps both alive together.
struct MeshStore {
  std::unique_ptr<btTriangleMesh> Mesh = std::make_unique<btTriangleMesh>();
};

// Base order matters: the store is built first and destroyed last, so the triangles exist before
// Bullet's shape reads them and outlive it.
class OwnedMeshShape : private MeshStore, public btBvhTriangleMeshShape {
 public:
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : MeshStore{std::move(mesh)}, btBvhTriangleMeshShape(MeshStore::Mesh.get(), true) {}
};

bool IndicesValid(const std::vector<int>& triangles, size_t vertexCount) {
  if (triangles.size() % 3 != 0) return false;
  for (int i : triangles)
    if (i < 0 || static_cast<size_t>(i) >= vertexCount) return false;
  return true;
}

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  // Checked before either field is assigned, so a throw leaves the old mesh in place.
  if (!IndicesValid(triangles, vertices.size()))
    throw ArgumentError("The mesh triangles must be whole and index only the given vertices.");
  Vertices = std::move(vertices);
  Triangles = std::move(triangles);
  ++_revision;
}

int MeshCollider::ValidTriangleCount() const {
  if (IndicesValid(Triangles, Vertices.size())) return static_cast<int>(Triangles.size() / 3);
  return 0;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
  int count = ValidTriangleCount();
  if (count == 0) {
    if (!Triangles.empty())
      Log::Error("The mesh collider of " + GetGameObject().GetName() +
                 " has triangles that do not index its vertices; it collides with nothing.");
    // An empty compound rather than null: `PhysicsWorld::Rebuild` adds the result as a child
    // without testing it.
    return std::make_unique<btCompoundShape>();
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  for (int t = 0; t < count; ++t) {
    mesh->addTriangle(detail::ToBullet(Vertices[Triangles[3 * t]] * scale),
                      detail::ToBullet(Vertices[Triangles[3 * t + 1]] * scale),
                      detail::ToBullet(Vertices[Triangles[3 * t + 2]] * scale));
  }
  return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

std::array<float, 6> MeshCollider::ShapeKey() const {
  // The two sizes reveal lists that were filled directly with another count, which the revision
  // does not see.
  return {static_cast<float>(_revision),
          static_cast<float>(Vertices.size()),
          static_cast<float>(Triangles.size()),
          Center.x,
          Center.y,
          Center.z};
}

Vector3 MeshCollider::LocalHalfExtents() const {
  Vector3 h(0);
  // Measured from the local origin, not the mesh's middle: vertices spanning x from 2 to 4 give 4,
  // not 1.
  for (auto& v : Vertices) h = glm::max(h, glm::abs(v));
  return h;
}

void MeshCollider::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
  int count = ValidTriangleCount();
  if (count == 0) return;
  const Transform& t = GetTransform();
  // Offsets the indices past what the caller already holds: with 10 vertices present, index 2
  // becomes 12.
  int base = static_cast<int>(vertices.size());
  for (auto& v : Vertices) vertices.push_back(t.TransformPoint(v + Center));
  for (int i = 0; i < count; ++i) {
    int a = base + Triangles[3 * i], b = base + Triangles[3 * i + 1], c = base + Triangles[3 * i + 2];
    // Meshes come from content in either winding; a floor must face up to be walked on.
    Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    if (n.y < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }
}

}  // namespace pb
