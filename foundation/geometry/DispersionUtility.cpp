/*
 * Turns a direction by random angles, puts its original y back and rescales the result to the
 * wanted speed.
 */
#include "foundation/geometry/DispersionUtility.h"

#include "platform/core/Random.h"

namespace planetbot {

pb::Vector3 DispersionUtility::CalculateVelocity(const pb::Vector3& direction, float speed,
                                                 float dispersion) {
  // Written as a negation so that NaN takes the unspread path too, like zero and negative values.
  if (!(dispersion > 0)) return direction * speed;
  pb::Vector3 angles = pb::Random::InsideUnitSphere() * dispersion;
  pb::Vector3 turned = pb::Quat::Euler(angles) * direction;
  pb::Vector3 velocity(turned.x, direction.y, turned.z);
  float length = glm::length(velocity);
  if (length <= 1e-5f) return pb::Vec3::Zero;
  return velocity / length * speed;
}

}  // namespace planetbot
