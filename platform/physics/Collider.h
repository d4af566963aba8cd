#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/physics/RaycastHit.h"

class btCollisionShape;

namespace pb {

class Rigidbody;

namespace detail {
struct ColliderEntry;
}

/// Base of every shape attached to an object. A collider is solid or a trigger (the
/// `IsTrigger` field may change at run time); it follows its object's transform, and a
/// disabled collider takes no part in contacts or queries. Its object's name, tag, layer
/// and instance id come from the object and the component.
class Collider : public Component {
 public:
  Vector3 Center{0, 0, 0};  ///< metres, in the object's local space
  bool IsTrigger = false;   ///< reports overlaps instead of touching

  ~Collider() override;

  /// The enabled rigid body on this object or the nearest ancestor, or null.
  Rigidbody* GetAttachedRigidbody() const;
  /// A ray against this collider only (triggers included); false when disabled.
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance) const;

  /// The collision shape in the object's local space, before `Center`, for a lossy scale.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
  /// Numbers that change whenever the shape must be rebuilt (sizes, centre).
  virtual std::array<float, 6> ShapeKey() const = 0;
  /// Appends the collider's surface as world-space triangles (for the navigation mesh).
  virtual void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const;

  /// The fields every collider shows to content; each shape type calls it from its `Describe`.
  template <class T>
  static void DescribeCommon(Fields<T>& f) {
    f.template Field<Vector3>("Center", &T::Center).template Field<bool>("IsTrigger", &T::IsTrigger);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Local-space half extents of a box that encloses the shape (sizes before scale).
  virtual Vector3 LocalHalfExtents() const = 0;
  /// Appends a box (local centre and half extents) as outward-facing world triangles.
  void AppendBox(const Vector3& localCenter, const Vector3& halfExtents, std::vector<Vector3>& vertices,
                 std::vector<int>& indices) const;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  detail::ColliderEntry* _entry = nullptr;   // owned by the physics world while registered
  detail::ColliderEntry* _parked = nullptr;  // what the world keeps of it while disabled
};

}  // namespace pb
