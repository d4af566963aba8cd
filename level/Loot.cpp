/*
 * Moves a pickup through three phases: free physics, frozen, and flight to the robot. Update and
 * FixedUpdate freeze it on timeout, sleep or a fall too low; Collect then records the bundle's
 * data and starts the flight, which FixedUpdate advances until EndCollecting credits it and
 * destroys the object. Pickups of one bundle share an id, and the static event lets the first
 * arrival silence the feedback of the others.
 */
#include "level/Loot.h"

#include <cmath>

#include "backend/run/PlayerLoadout.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision.h"

namespace planetbot {

namespace {
// Below this straight length a flight has nowhere to go: it ends at its first step.
constexpr float MinFlightLength = 1e-5f;
}  // namespace

const LootConfig& Loot::Config() const {
  // One default configuration shared by every pickup that has none assigned.
  static const LootConfig defaults;
  return _lootConfig ? *_lootConfig : defaults;
}

int Loot::LevelIndex() const {
  if (!_storyConfig) return -1;
  int level = -1, stage = -1;
  if (!_storyConfig->FindCurrentStage(PlayerLoadout::Instance().Level, level, stage, true)) return -1;
  return level;
}

void Loot::Awake() {
  _rigidbody = GetComponent<pb::Rigidbody>();
  // A random axis and speed chosen once, so each pickup keeps its own steady spin in flight.
  _collectRotation = pb::Random::InsideUnitSphere() * _collectAngularSpeed;
}

void Loot::OnEnable() {
  _onLootPointCollected = OnLootPointCollected.Subscribe([this](int id) {
    if (id == _lootPointID) _triggerFeedback = false;
  });
}

void Loot::OnDisable() {
  _onLootPointCollected.Reset();
}

void Loot::Start() {
  _physicsTimer = SimpleTimer::CreateFromSeconds(_maxPhysicsTime);
}

void Loot::Freeze() {
  if (auto* body = _rigidbody.Get()) body->SetIsKinematic(true);
  _collectible = true;
}

void Loot::Update() {
  if (_physicsTimer && SimpleTimer::Expired(_physicsTimer)) {
    // Dropped before freezing so that the timeout acts once.
    _physicsTimer.reset();
    Freeze();
  }
}

void Loot::ExpirePhysics() {
  _physicsTimer = SimpleTimer::CreateExpiredTimer();
}

void Loot::Blink(bool on) {
  if (auto* model = _model.Get()) model->SetActive(on);
}

void Loot::OnCollisionEnter(const pb::Collision& collision) {
  if (!collision.Other) return;
  // Touching anything but a chest makes the pickup collectible while its body may still be moving;
  // only Freeze stops it.
  if (!collision.GetGameObject().CompareTag("Chest")) _collectible = true;
}

void Loot::Collect(pb::GameObject& player, int lootPointID, int count, bool blueVfx) {
  // A second call during the flight is ignored, so the target and bundle data stay those of the
  // first.
  if (_collecting || !Collectible()) return;
  _player = &player;
  _lootPointID = lootPointID;
  _lootCount = count;
  _blueVfx = blueVfx;
  _collecting = true;
  // A pickup that settled by touching something may still be moving: the flight moves a
  // kinematic body, so it stops obeying physics here.
  _physicsTimer.reset();
  Freeze();
}

void Loot::FixedUpdate() {
  auto* body = _rigidbody.Get();
  if (_collecting) {
    // Without a rigidbody the flight still runs and moves the transform directly.
    if (!body || body->GetIsKinematic()) FlightStep(pb::Time::FixedDeltaTime());
    return;
  }
  if (!body || body->GetIsKinematic()) return;
  if (body->IsSleeping() || GetTransform().GetPosition().y < _verticalThreshold) Freeze();
}

void Loot::FlightStep(float dt) {
  // Guards against crediting twice if another fixed step arrives before the object is gone.
  if (_ended) return;
  auto* player = _player.Get();
  if (!_collectCurve) {
    pb::Vector3 p0 = GetTransform().GetPosition();
    pb::Vector3 p2 = player ? player->GetTransform().GetPosition() + pb::Vector3(0, _collectOffsetY, 0) : p0;
    float length = pb::Vec3::Distance(p0, p2);
    // Written as a negated comparison so that a NaN length also ends the flight here.
    if (!(length > MinFlightLength) || !std::isfinite(length)) {
      // Already there: no curve and no speed to derive from a zero length.
      EndCollecting();
      return;
    }
    pb::Quaternion look = pb::Quat::LookRotation(p2 - p0);
    int sideways = pb::Random::Range(-1, 2);
    int upward = pb::Random::Range(0, 2);
    // The offset is turned into the flight's direction, so the bend is sideways and upward
    // relative to the path, not to the world.
    pb::Vector3 p1 = (p0 + p2) * 0.5f + look * pb::Vector3(_curveOffset * static_cast<float>(sideways),
                                                           _curveOffset * static_cast<float>(upward), 0);
    _collectCurve.emplace(p0, p1, p2);
    // Converts metres per second into curve progress per second. At speed 10 over 5 m this is 2,
    // so the flight takes 0.5 s, however much the curve bends or the robot moves.
    _relativeSpeed = _collectSpeed / length;
  }
  // Only the end point follows the robot; start and bend stay fixed. If the robot is gone, the
  // flight ends at its last known place.
  if (player)
    _collectCurve->Point2 = player->GetTransform().GetPosition() + pb::Vector3(0, _collectOffsetY, 0);
  _collectTime += dt * _relativeSpeed;
  if (_collectTime >= 1) {
    EndCollecting();
    return;
  }
  pb::Vector3 point = _collectCurve->Evaluate(_collectTime);
  pb::Quaternion rotation = GetTransform().GetRotation() * pb::Quat::Euler(_collectRotation * dt);
  if (auto* body = _rigidbody.Get()) {
    body->MovePosition(point);
    body->MoveRotation(rotation);
  } else {
    GetTransform().SetPositionAndRotation(point, rotation);
  }
}

void Loot::EndCollecting() {
  _ended = true;
  if (_triggerFeedback) {
    // This pickup hears its own event too, which clears _triggerFeedback; the branch is already
    // entered, so the announcement still follows.
    OnLootPointCollected.Raise(_lootPointID);
    _triggerFeedback = false;
    OnFirstCollected(_blueVfx);
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Loot_Collected(_lootCount);
  }
  try {
    OnCollected();
  } catch (const pb::InvalidOperationError& refused) {
    // The run ended while the pickup was in the air: it credits nothing, and still goes.
    pb::Log::Warning(std::string("Loot credit refused: ") + refused.what());
  }
  GetGameObject().Destroy();
}

}  // namespace planetbot
