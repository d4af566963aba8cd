/*
 * Moves a bolt along a sine path fixed at its start and damages the player on first contact. Start
 * draws the random speed, frequency, amplitude and side; FixedUpdate turns the distance travelled
 * into a position.
 */
#include "enemies/TeslaCoilBoss/LightningBolt.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LightningBolt);

namespace {
// The ground test: a ray from this far above the bolt, straight down over twice as far.
constexpr float GroundRayHeight = 10;
constexpr float GroundRayLength = 20;
}  // namespace

void LightningBolt::Awake() {
  _rigidbody = GetComponent<pb::Rigidbody>();
}

void LightningBolt::Start() {
  static const TeslaCoilBossStats defaults;
  const TeslaCoilBossStats& s = _stats ? *_stats : defaults;
  pb::Transform& t = GetTransform();
  _origin = t.GetPosition();
  _speed = pb::Random::Range(s.BoltMinSpeed, s.BoltMaxSpeed);
  _frequency = pb::Random::Range(s.BoltMinFrequency, s.BoltMaxFrequency);
  _amplitude = pb::Random::Range(s.BoltMinAmplitude, s.BoltMaxAmplitude);
  _sign = pb::Random::Value() < 0.5f ? 1.0f : -1.0f;
  // Origin and rotation are captured once, so later turns of the transform do not bend the path.
  _rotation = t.GetRotation();
  GetGameObject().Destroy(_maxLifeTime);
}

bool LightningBolt::GroundBelow() const {
  static const uint32_t mask = pb::LayerMask::GetMask({"Ground", "Covers", "Ramps"});
  // Finds surfaces from 10 above the bolt to 10 below it, so a ramp rising over the bolt still
  // counts as ground.
  return pb::Physics::Raycast(GetTransform().GetPosition() + pb::Vec3::Up * GroundRayHeight, -pb::Vec3::Up,
                              GroundRayLength, mask);
}

void LightningBolt::FixedUpdate() {
  if (_gone) return;
  if (!GroundBelow()) {
    _gone = true;
    GetGameObject().Destroy();
    return;
  }
  _distance += _speed * pb::Time::FixedDeltaTime();
  // The phase depends on distance, not time: frequency is in radians per unit travelled. With
  // amplitude 2, frequency 1 and sign +1, a distance of 1.57 gives an offset of about (2, 0,
  // 1.57). Each position is computed from the origin, so steps do not add up sideways error.
  pb::Vector3 offset(_amplitude * std::sin(_distance * _frequency) * _sign, 0, _distance);
  pb::Vector3 next = _origin + _rotation * offset;
  if (auto* body = _rigidbody.Get())
    body->MovePosition(next);
  else
    GetTransform().SetPosition(next);
}

void LightningBolt::OnTriggerEnter(pb::Collider& other) {
  if (_hit || !other.GetGameObject().CompareTag("Player")) return;
  // Further contacts return above, so a robot with several colliders is not hurt again.
  _hit = true;
  auto* player = other.GetGameObject().GetComponent<Player>();
  if (!player) return;
  static const TeslaCoilBossStats defaults;
  player->TakeDamage((_stats ? *_stats : defaults).GetBoltDamage(), PlayerDamageSource::Default);
}

}  // namespace planetbot
