/*
 * `Other` must be set: it is dereferenced without a check.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"

namespace pb {

GameObject& Collision::GetGameObject() const {
  return Other->GetGameObject();
}

}  // namespace pb
