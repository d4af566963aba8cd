/*
 * Alternates a turn on the spot with a straight dash, without ever reading the target. The idle
 * state picks a heading behind the droid and eases round to it; the move state then dashes along
 * whatever way the droid faces, so the facing is all that passes between them. Contact damage is
 * separate: a trigger component with its own stats hurts the player.
 */
#include "enemies/SeaUrchinDroid/SeaUrchinDroid.h"

#include <algorithm>

#include "enemies/common/EnemyDash.h"
#include "enemies/common/StatsOrDefaults.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SeaUrchinDroid);
PB_REGISTER_COMPONENT(SeaUrchinDamageArea);

using namespace dash;

// ---- turn ----

void SeaUrchinDroidIdle::Enter(EnemyContext context) {
  _direction.reset();
  _idleTime = 0;
  _originalRotation = context.Enemy->GetRotation();
}

std::optional<pb::Vector3> SeaUrchinDroidIdle::SearchDirection(const EnemyContext& context) const {
  const pb::Vector3 forward = context.Enemy->Forward();
  const pb::Vector3 at = context.Enemy->GetPosition();
  // The 24 steps of 15 degrees cover the full circle once, and the random start varies which open
  // heading is found first. From a start of 100, step 0 tries 100 degrees and step 12 tries 280,
  // which the facing test rejects.
  const float start = pb::Random::Range(0.0f, 360.0f);
  for (int i = 0; i < 24; ++i) {
    pb::Vector3 d = TurnAboutUp(forward, start + 15.0f * static_cast<float>(i));
    d.y = 0;
    d = NormalisedOrZero(d);
    // Leaves only headings more than 90 degrees from the facing; a heading flattened to zero gives
    // 0 and is dropped too.
    if (pb::Vec3::Dot(d, forward) >= 0) continue;
    pb::Vector3 normal;
    if (!OnMesh(context) || EdgeAhead(context, at + d * Droid().MoveRaycastDistance, normal)) continue;
    return d;
  }
  // Update then searches again next frame from a new random start, and _idleTime stays at 0, which
  // holds the droid in this state.
  return std::nullopt;
}

void SeaUrchinDroidIdle::Update(EnemyContext context) {
  if (!_direction) {
    _direction = SearchDirection(context);  // the turn begins next frame
    return;
  }
  _idleTime += Droid().IdleRelativeSpeed * pb::Time::DeltaTime();
  // The clamp keeps the last step from turning past the heading. The curve eases both ends: t =
  // 0.25 gives 0.1875 - 0.03125, about 0.16 of the turn.
  float t = std::clamp(_idleTime, 0.0f, 1.0f);
  context.Enemy->SetRotation(
      pb::Quat::Slerp(_originalRotation, pb::Quat::LookRotation(*_direction), 3 * t * t - 2 * t * t * t));
}

void SeaUrchinDroidIdle::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<SeaUrchinDroid*>(&stateManager);
  if (droid && _idleTime >= 1) stateManager.SwitchState(droid->MoveState);
}

// ---- dash ----

void SeaUrchinDroidMove::Enter(EnemyContext) {
  _moveTimer = SimpleTimer::CreateFromSeconds(_stats->MoveTime);
  _speed = 0;
  _finished = false;
}

void SeaUrchinDroidMove::Update(EnemyContext context) {
  const float dt = pb::Time::DeltaTime();
  const pb::Vector3 forward = context.Enemy->Forward();
  if (SimpleTimer::Running(_moveTimer)) {
    _speed += _stats->MoveAcceleration * dt;
    pb::Vector3 normal;
    // The look-ahead must exceed the braking path: from 6 at a deceleration of 25, the droid stops
    // in 0.24 seconds and about 0.72 metres, within the default 1.
    if (EdgeAhead(context, context.Enemy->GetPosition() + forward * _stats->MoveBrakingDistance, normal))
      _moveTimer.reset();  // an edge near ahead: brake now
  } else {
    _speed -= _stats->MoveDeceleration * dt;
    // Tested before the clamp below, which would lift a negative speed to 0 and hide the end of
    // the braking.
    if (_speed < 0) _finished = true;
  }
  _speed = std::clamp(_speed, 0.0f, _stats->MoveSpeed);
  Move(context, forward * (_speed * dt));  // chill does not slow the dash
}

void SeaUrchinDroidMove::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<SeaUrchinDroid*>(&stateManager);
  if (droid && _finished) stateManager.SwitchState(droid->IdleState);
}

// ---- host ----

std::shared_ptr<const SeaUrchinDroidStats> SeaUrchinDroid::DroidStats() const {
  return StatsOrDefaults(_stats);
}

std::shared_ptr<const EnemyStats> SeaUrchinDroid::SharedStats() const {
  return DroidStats();
}

void SeaUrchinDroid::Awake() {
  Enemy::Awake();
  IdleState =
      std::make_shared<SeaUrchinDroidIdle>(SharedStats(), WorkbenchConfig().ShotgunChillSpeedModifier);
  MoveState = std::make_shared<SeaUrchinDroidMove>(DroidStats());
}

// ---- contact ----

void SeaUrchinDamageArea::OnTriggerEnter(pb::Collider& other) {
  // Without stats of its own the area does no damage.
  if (!_stats || other.GetGameObject().GetTag() != "Player") return;
  if (auto* player = other.GetGameObject().GetComponent<Player>())
    player->TakeDamage(_stats->GetDamage(), PlayerDamageSource::Default);
}

}  // namespace planetbot
