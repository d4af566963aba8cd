/*
 * Resolves a hit to its collider's attached rigid body, or null.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace pb {

Rigidbody* RaycastHit::GetRigidbody() const {
  return HitCollider ? HitCollider->GetAttachedRigidbody() : nullptr;
}

}  // namespace pb
