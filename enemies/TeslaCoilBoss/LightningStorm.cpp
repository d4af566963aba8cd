/*
 * Runs a summoned storm through a harmless aim phase, a phase of repeated damage and a delayed
 * removal. Update advances the phases by polling timers, and the two events mark the start and end
 * of the damage.
 */
#include "enemies/TeslaCoilBoss/LightningStorm.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LightningStorm);

namespace {
// Seconds a spent storm stays for its particles to fade.
constexpr float RemoveDelay = 5;
}  // namespace

const TeslaCoilBossStats& LightningStorm::Stats() const {
  // Shared default stats stand in when none are assigned, so the timers and damage work without a
  // null check.
  static const TeslaCoilBossStats defaults;
  return _stats ? *_stats : defaults;
}

void LightningStorm::Start() {
  _startTimer = SimpleTimer::CreateFromSeconds(Stats().StormAimTime);
}

void LightningStorm::Update() {
  if (SimpleTimer::Running(_startTimer)) return;
  if (SimpleTimer::Expired(_startTimer)) {
    _startTimer.reset();
    _durationTimer = SimpleTimer::CreateFromSeconds(Stats().StormLifetime);
    // Listeners are called before the first damage tick, which follows further down in the same
    // Update.
    OnDamageStarted.Invoke();
  }
  if (SimpleTimer::Running(_durationTimer)) {
    if (SimpleTimer::ExpiredOrNotRunning(_damageTimer)) {
      _damageTimer = SimpleTimer::CreateFromSeconds(Stats().StormDamageInterval);
      DealDamage();
    }
  } else if (SimpleTimer::Expired(_durationTimer)) {
    // Clearing the timer makes this branch run once; otherwise the finish event and the removal
    // would repeat in the frames until the object is gone.
    _durationTimer.reset();
    OnDamageFinished.Invoke();
    GetGameObject().Destroy(RemoveDelay);
  }
}

void LightningStorm::DealDamage() {
  for (pb::Collider* c : pb::Physics::OverlapSphere(GetTransform().GetPosition(), Stats().StormRadius,
                                                    pb::LayerMask::GetMask({"Players"})))
    if (auto* player = c->GetGameObject().GetComponent<Player>())
      player->TakeDamage(Stats().GetStormDamage(), PlayerDamageSource::Lightning);
}

}  // namespace planetbot
