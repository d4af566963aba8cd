/*
 * Throws the two halves of a broken wall with one impulse and one random spin each, then announces
 * it through `OnExplode`.
 */
#include "enemies/LaserBoss/LaserWallExplode.h"

#include "enemies/core/EnemyState.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LaserWallExplode);

void LaserWallExplode::Play(const pb::Vector3& velocity) {
  Throw(_leftEmmiter.Get(), velocity, 1);
  Throw(_rightEmmiter.Get(), velocity, -1);
  OnExplode.Invoke();
}

void LaserWallExplode::Throw(pb::Rigidbody* half, const pb::Vector3& velocity, float sign) {
  if (!half) return;
  float angle = pb::Random::Range(_minAngle, _maxAngle);
  // As an impulse, the velocity is divided by mass: 10 gives a half of mass 2 a speed of 5.
  half->AddForce(EnemyState::TurnAboutUp(velocity, sign * angle), pb::ForceMode::Impulse);
  pb::Vector3 direction = pb::Random::InsideUnitSphere();
  float length = pb::Vec3::Magnitude(direction);
  // Normalised so that only the drawn torque sets the strength; a point too near the centre gives
  // no spin.
  direction = length > 0.00001f ? direction / length : pb::Vector3{0, 0, 0};
  half->AddTorque(direction * pb::Random::Range(_minTorque, _maxTorque), pb::ForceMode::Impulse);
}

}  // namespace planetbot
