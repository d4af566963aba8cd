/*
 * Throws the rigid children of the model with an impulse and a spin, then tells the content
 * listeners. Force and torque are drawn anew for each part, so the parts fly apart.
 */
#include "enemies/core/EnemyExplode.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemyExplode);

namespace {
// Very short vectors give zero, which avoids dividing by a length near zero; a random spin axis
// can be that short.
pb::Vector3 NormalizedOrZero(const pb::Vector3& v) {
  float length = pb::Vec3::Magnitude(v);
  return length > 1e-5f ? v / length : pb::Vec3::Zero;
}
}  // namespace

void EnemyExplode::Play(const EnemyDamage& damage) {
  if (auto* model = _model.Get()) {
    for (auto& child : model->GetChildren())
      if (auto* body = child->GetComponent<pb::Rigidbody>()) {
        body->AddForce(CalculateForce(damage), pb::ForceMode::Impulse);
        body->AddTorque(CalculateTorque(), pb::ForceMode::Impulse);
      }
  }
  OnExplode.Invoke();
}

pb::Vector3 EnemyExplode::CalculateForce(const EnemyDamage& damage) const {
  pb::Quaternion r = pb::Quat::LookRotation(damage.Direction, pb::Vec3::Up);
  float f = pb::Random::Range(_minForce, _maxForce);
  bool up = damage.Source == EnemyDamageSource::Primary || damage.Source == EnemyDamageSource::Shotgun ||
            damage.Source == EnemyDamageSource::ShotgunFinishingTouch;
  float x = pb::Random::Range(-_dispersion.x / 2, _dispersion.x / 2);
  // The 1 added for these sources is as long as the forward part, so they throw parts about 45
  // degrees above a level hit direction; other sources throw nearly along it.
  float y = pb::Random::Range(-_dispersion.y / 2, _dispersion.y / 2) + (up ? 1.0f : 0.0f);
  pb::Vector3 v = r * NormalizedOrZero(pb::Vector3(x, y, 1));
  pb::Vector3 force = v * f;
  return damage.Source == EnemyDamageSource::Primary ? force * _primaryModifier : force;
}

pb::Vector3 EnemyExplode::CalculateTorque() const {
  return NormalizedOrZero(pb::Random::InsideUnitSphere()) * pb::Random::Range(_minTorque, _maxTorque);
}

}  // namespace planetbot
