#pragma once

#include "platform/core/Math.h"

namespace planetbot {

/// An explosive barrel as the robot's weapons see it: the component on an object of the layer
/// "Barrels" that a strong enough push lights. The barrel itself belongs to the level.
class IBarrel {
 public:
  virtual ~IBarrel() = default;
  /// A push (its length is its strength); too weak a push or a burning barrel ignores it.
  virtual void Knockback(const pb::Vector3& push) = 0;
  virtual bool IsIgnited() const = 0;
};

}  // namespace planetbot
