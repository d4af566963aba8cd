/*
 * Builds the Bullet sphere for a scaled object and reports the values that describe its local
 * shape.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BulletMath.h"

namespace pb {

PB_REGISTER_COMPONENT(SphereCollider);

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
  Vector3 s = glm::abs(scale);
  // Radius 0.5 under scale (1, -3, 2) gives 1.5; the floor keeps a zero scale from collapsing the
  // sphere.
  float r = std::max(std::abs(Radius) * std::max(s.x, std::max(s.y, s.z)), 1e-4f);
  return std::make_unique<btSphereShape>(r);
}

std::array<float, 6> SphereCollider::ShapeKey() const {
  return {Radius, Center.x, Center.y, Center.z, 0, 0};
}

}  // namespace pb
