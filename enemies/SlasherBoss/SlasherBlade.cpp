/*
 * Flies a blade by working out its place afresh each fixed step from the leg's origin, direction
 * and distance covered, so a bounce only has to replace those three. Start takes the first leg
 * from the transform, which must already face the way of flight. The hit flag, set on touching the
 * player, ends both the movement and further damage.
 */
#include "enemies/SlasherBoss/SlasherBlade.h"

#include <cmath>

#include "enemies/common/EnemyDash.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SlasherBlade);

const SlasherBossStats& SlasherBlade::Stats() const {
  static const SlasherBossStats defaults;
  return _stats ? *_stats : defaults;
}

void SlasherBlade::Awake() {
  _rigidbody = GetComponent<pb::Rigidbody>();
}

void SlasherBlade::Start() {
  pb::Transform& t = GetTransform();
  _origin = _position = t.GetPosition();
  _rotation = t.GetRotation();
  // One sign mirrors both the weave and the spin.
  _sign = pb::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
  _direction = t.Forward();
  _distance = 0;
  GetGameObject().Destroy(_maxLifeTime);
}

void SlasherBlade::FixedUpdate() {
  if (_hit) return;
  const SlasherBossStats& stats = Stats();
  const float dt = pb::Time::FixedDeltaTime();
  _distance += stats.BladeSpeed * dt;
  if (pb::Vec3::SqrMagnitude(_direction) > 0) {
    // The sine runs on metres covered, not time, and is 0 at distance 0, so a leg starts exactly
    // at its origin without a sideways jump.
    const pb::Vector3 offset(stats.BladeAmplitude * std::sin(_distance * stats.BladeFrequency) * _sign, 0,
                             _distance);
    _position = _origin + pb::Quat::LookRotation(_direction) * offset;
  }
  _rotation = _rotation * pb::Quat::AngleAxis(stats.BladeRotationSpeed * _sign * dt, pb::Vec3::Up);
  if (auto* body = _rigidbody.Get()) {
    body->MovePosition(_position);
    body->MoveRotation(_rotation);
  } else {
    GetTransform().SetPositionAndRotation(_position, _rotation);
  }
  // A bounce starts a new leg from where the blade is now.
  pb::RaycastHit hit;
  // The ray follows the leg's direction from the weaving position, not the blade's momentary
  // sideways heading.
  if (pb::Vec3::SqrMagnitude(_direction) > 0 &&
      pb::Physics::Raycast(_position, _direction, hit, _collisionDistance,
                           pb::LayerMask::GetMask({"Covers", "Ramps"}),
                           pb::QueryTriggerInteraction::Ignore)) {
    pb::Vector3 d = dash::Reflect(_direction, hit.Normal);
    // Flattened so that a sloping ramp cannot send the blade up or down. A purely vertical result
    // becomes zero, and the blade then spins in place.
    _direction = dash::NormalisedOrZero({d.x, 0, d.z});
    _origin = _position;
    _distance = 0;
  }
}

void SlasherBlade::OnTriggerEnter(pb::Collider& other) {
  if (_hit || !other.GetGameObject().CompareTag("Player")) return;
  // Set first, so a further entry during or after the damage call does nothing.
  _hit = true;
  if (auto* player = other.GetGameObject().GetComponent<Player>())
    player->TakeDamage(Stats().GetBladeDamage(), PlayerDamageSource::Default);
  if (auto* model = _model.Get()) model->SetActive(false);
  OnPlayerHit.Invoke();
  // The hidden blade stays a while after the hit instead of vanishing with its listeners' work.
  GetGameObject().Destroy(5);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SlasherBlade_Hit();
}

}  // namespace planetbot
