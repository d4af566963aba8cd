/*
 * Turns a box's local size into a Bullet shape for physics and into world triangles for the
 * navigation mesh.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BulletMath.h"

namespace pb {

PB_REGISTER_COMPONENT(BoxCollider);

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
  Vector3 half = glm::abs(Size * scale) * 0.5f;
  // Bullet takes half extents: a Size of 2 at scale -3 gives 3. A zero side is raised to 1e-4, so
  // the shape never goes flat.
  auto shape = std::make_unique<btBoxShape>(detail::ToBullet(glm::max(half, Vector3(1e-4f))));
  // Bullet shrinks boxes by their margin internally; a small one keeps thin walls exact.
  shape->setMargin(std::min(0.01f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
  return shape;
}

std::array<float, 6> BoxCollider::ShapeKey() const {
  return {Size.x, Size.y, Size.z, Center.x, Center.y, Center.z};
}

void BoxCollider::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
  AppendBox(Center, Size * 0.5f, vertices, indices);
}

}  // namespace pb
