#pragma once

#include "platform/core/Math.h"

namespace pb {

class Collider;
class Rigidbody;

/// The result of a ray, line or sphere cast.
struct RaycastHit {
  Collider* HitCollider = nullptr;
  Vector3 Point{0, 0, 0};   ///< world position of the contact
  Vector3 Normal{0, 0, 0};  ///< surface normal at the contact
  float Distance = 0;       ///< metres along the cast

  Rigidbody* GetRigidbody() const;
};

}  // namespace pb
