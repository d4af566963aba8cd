#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace pb {

class Collider;
class Rigidbody;
class GameObject;

/// What a solid contact reports to the components of each object: the other side.
struct Collision {
  struct Contact {
    Vector3 Point;     ///< world position
    Vector3 Normal;    ///< world direction, from the other collider towards this one
    float Separation;  ///< metres, negative when penetrating
  };

  Collider* Other = nullptr;            ///< the collider that was touched
  Rigidbody* OtherRigidbody = nullptr;  ///< its rigid body, or null
  Vector3 RelativeVelocity{0, 0, 0};    ///< metres per second, this body's velocity minus the other's
  std::vector<Contact> Contacts;

  GameObject& GetGameObject() const;
};

}  // namespace pb
