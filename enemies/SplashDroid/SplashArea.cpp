/*
 * Drives a damaging cloud through warm-up, active time and removal with three timers polled in
 * Update. With the default stats it lasts about 0.5 + 3.5 + 1 = 5 s.
 */
#include "enemies/SplashDroid/SplashArea.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SplashArea);

void SplashArea::Start() {
  _warmupTimer = SimpleTimer::CreateFromSeconds(_stats ? _stats->SplashWarmup : 0);
}

void SplashArea::Update() {
  if (!_stats) return;
  // No early return here: the frame that ends the warm-up also deals the first tick.
  if (SimpleTimer::Expired(_warmupTimer)) {
    _warmupTimer.reset();
    _activeTimer = SimpleTimer::CreateFromSeconds(_stats->SplashDuration);
  }
  if (SimpleTimer::Running(_activeTimer)) {
    // An unset timer counts as due, so damage starts at once. At 0.5 s over 3.5 s that gives at
    // most 7 ticks, from 0 to 3.0 s.
    if (SimpleTimer::ExpiredOrNotRunning(_damageTimer)) {
      _damageTimer = SimpleTimer::CreateFromSeconds(_stats->SplashDamageInterval);
      DealDamage();
    }
  } else if (SimpleTimer::Expired(_activeTimer)) {
    _activeTimer.reset();
    if (auto* particles = _splashParticles.Get()) particles->Stop();
    GetGameObject().Destroy(_stats->SplashCooldown);
  }
}

void SplashArea::DealDamage() {
  if (!_stats) return;
  for (pb::Collider* c : pb::Physics::OverlapSphere(GetTransform().GetPosition(), _stats->SplashDamageRadius,
                                                    pb::LayerMask::GetMask({"Players"})))
    if (auto* player = c->GetGameObject().GetComponent<Player>())
      player->TakeDamage(_stats->GetSplashDamage(), PlayerDamageSource::Smoke);
}

}  // namespace planetbot
