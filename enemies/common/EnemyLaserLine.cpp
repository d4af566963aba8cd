/*
 * Casts one ray a frame along the object's forward axis, ends the drawn beam at the first hit and
 * damages a player struck there. Show and Hide switch `_hidden` and the renderer together, and
 * Update does nothing while hidden. One `_damageTimer` serves the whole beam, so the interval
 * holds across players.
 */
#include "enemies/common/EnemyLaserLine.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemyLaserLine);

void EnemyLaserLine::Awake() {
  _line = GetComponent<pb::LineRenderer>();
}

void EnemyLaserLine::Start() {
  if (auto* line = _line.Get()) line->SetEnabled(false);
}

void EnemyLaserLine::Show(float range, float damage, float damageInterval) {
  if (!_hidden) return;
  _range = range;
  _damage = damage;
  _damageInterval = damageInterval;
  _hidden = false;
  if (auto* line = _line.Get()) line->SetEnabled(true);
}

void EnemyLaserLine::Hide() {
  if (_hidden) return;
  _hidden = true;
  if (auto* line = _line.Get()) line->SetEnabled(false);
  // Without this a beam shown again soon would wait out the old interval before it hurts.
  _damageTimer.reset();
}

void EnemyLaserLine::DealDamage(pb::Transform& other) {
  if (SimpleTimer::Running(_damageTimer)) return;
  _damageTimer = SimpleTimer::CreateFromSeconds(_damageInterval);
  if (auto* player = other.GetGameObject().GetComponent<Player>())
    player->TakeDamage(_damage, PlayerDamageSource::Default);
}

void EnemyLaserLine::Update() {
  if (_hidden) return;
  // Covers and ramps are in the mask so that they stop the ray and shield a player behind them.
  const uint32_t mask = pb::LayerMask::GetMask({"Covers", "Ramps", "Players"});
  pb::Transform& t = GetTransform();
  pb::RaycastHit hit;
  float length = _range;
  if (pb::Physics::Raycast(t.GetPosition(), t.Forward(), hit, _range, mask)) {
    length = hit.Distance;
    if (hit.HitCollider->GetGameObject().CompareTag("Player")) DealDamage(hit.HitCollider->GetTransform());
  }
  if (auto* line = _line.Get()) line->SetPositions({{0, 0, 0}, {0, 0, length}});
}

}  // namespace planetbot
