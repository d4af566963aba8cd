/*
 * Gives an enemy its target by two routes: a timed overlap scan in Update, and events raised
 * elsewhere in the level. Both end in DetectPlayer, where the first target wins. A hit raises the
 * shared OnAlert, so one wounded enemy can wake others that are active, in range and in sight of
 * it.
 */
#include "enemies/core/EnemySensor.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "level/Plate.h"
#include "level/WorldBombEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/PlayerMissile.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemySensor);

void EnemySensor::OnEnable() {
  _mask = pb::LayerMask::GetMask(_scanLayerMask);
  _onAlert = OnAlert.Subscribe([this](pb::Vector3 p) { OnEnemyAlert(p); });
  _onMissileExplode =
      PlayerMissile::OnExplode.Subscribe([this](pb::Vector3 p) { OnPlayerMissileExplode(p); });
  _onDefusePart = WorldBombEvents::OnDefusePart.Subscribe([this] { OnPartialBombDefuse(); });
  _onPlateActivated = Plate::OnActivate.Subscribe([this](Plate& p) { OnPressurePlateActivated(p); });
}

// The subscribed lambdas capture `this`, so they must be dropped here or an event could call a
// component that is gone.
void EnemySensor::OnDisable() {
  _onAlert.Reset();
  _onMissileExplode.Reset();
  _onDefusePart.Reset();
  _onPlateActivated.Reset();
}

pb::Transform* EnemySensor::Target() const {
  auto* t = _target.Get();
  return t ? &t->GetTransform() : nullptr;
}

void EnemySensor::Deactivate() {
  if (!_active) return;
  _active = false;
  _target.Reset();
}

void EnemySensor::DetectPlayer(pb::Transform& player, bool playFeedback) {
  // Only the target is tested here; the handlers and Update check `_active` themselves before
  // calling.
  if (_target) return;
  _target = &player.GetGameObject();
  if (playFeedback)
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Enemy_DetectedPlayer();
}

void EnemySensor::DetectPlayer(bool playFeedback) {
  if (auto* player = pb::Engine::Current().Find("Player")) DetectPlayer(player->GetTransform(), playFeedback);
}

void EnemySensor::OnEnemyAlert(const pb::Vector3& position) {
  if (!_active || _target) return;
  pb::Vector3 here = GetTransform().GetPosition();
  if (Vector3Extensions::GroundDistance(position, here) <= _range &&
      Vector3Extensions::LineOfSight(position, here))
    DetectPlayer(true);
}

void EnemySensor::OnPartialBombDefuse() {
  // Unlike an alert, this needs neither range nor line of sight: an active sensor detects the
  // player wherever it is.
  if (_active) DetectPlayer(true);
}

void EnemySensor::OnPressurePlateActivated(Plate& /*plate*/) {
  if (_active) DetectPlayer(true);
}

void EnemySensor::OnEnemyDamage(const EnemyDamageData& /*data*/) {
  OnAlert.Raise(GetTransform().GetPosition());
}

void EnemySensor::Update() {
  if (!_active || _target || !SimpleTimer::ExpiredOrNotRunning(_scanTimer)) return;
  pb::Vector3 here = GetTransform().GetPosition();
  // The layer mask decides what can become a target. The first collider in sight is taken, which
  // need not be the nearest.
  for (auto* collider : pb::Physics::OverlapSphere(here, _range, _mask)) {
    pb::Transform& t = collider->GetGameObject().GetTransform();
    if (Vector3Extensions::LineOfSight(here, t.GetPosition())) {
      DetectPlayer(t, true);
      return;
    }
  }
  // Reached only when the scan found nothing; at 5 scans a second the next one waits 0.2 seconds.
  _scanTimer = SimpleTimer::CreateFromSeconds(1 / _scanFrequency);
}

}  // namespace planetbot
