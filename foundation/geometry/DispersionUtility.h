#pragma once

#include "platform/core/Math.h"

namespace planetbot {

/// The spread of shots (the player's blaster, the enemies' projectile spawners).
class DispersionUtility {
 public:
  /// `direction` x `speed`, turned sideways by a random angle of up to `dispersion` degrees.
  /// The spread is horizontal only: the shot keeps its direction's rise or fall. A result
  /// too short to normalise is the zero vector.
  static pb::Vector3 CalculateVelocity(const pb::Vector3& direction, float speed, float dispersion);
};

}  // namespace planetbot
