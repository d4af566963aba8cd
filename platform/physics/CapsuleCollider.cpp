/*
 * Builds a Bullet capsule along the local axis picked by Direction, and the box half extents that
 * enclose it before scaling.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BulletMath.h"

namespace pb {

PB_REGISTER_COMPONENT(CapsuleCollider);

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
  int axis = std::clamp(Direction, 0, 2);
  Vector3 s = glm::abs(scale);
  float along = s[axis];
  // The cross-section must stay round, so the larger of the two other scales wins.
  float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float r = std::max(std::abs(Radius) * across, 1e-4f);
  // Bullet's height leaves out the caps: Height 2 with Radius 0.5 at scale 1 gives 1, and a Height
  // under twice the radius gives 0, a sphere.
  float cylinder = std::max(std::abs(Height) * along - 2 * r, 0.0f);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

std::array<float, 6> CapsuleCollider::ShapeKey() const {
  return {Radius, Height, static_cast<float>(Direction), Center.x, Center.y, Center.z};
}

Vector3 CapsuleCollider::LocalHalfExtents() const {
  Vector3 h(Radius);
  h[std::clamp(Direction, 0, 2)] = std::max(Height * 0.5f, Radius);
  return h;
}

}  // namespace pb
