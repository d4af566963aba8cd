#pragma once

#include "platform/core/Math.h"

namespace planetbot {

/// What a movement state may change on its owner: the velocity applied each frame and
/// whether the ground is passed through.
class IPlayerMovement {
 public:
  virtual ~IPlayerMovement() = default;
  virtual pb::Vector3 Velocity() const = 0;
  virtual void SetVelocity(const pb::Vector3& velocity) = 0;
  virtual bool IgnoreCollisions() const = 0;
  virtual void SetIgnoreCollisions(bool ignore) = 0;
};

}  // namespace planetbot
