/*
 * Runs a damage field that switches on and off by a timer. The game start event sets the first
 * phase, then Update calls ToggleWall whenever _wallTimer expires, and ToggleWall starts the timer
 * of the next phase. The trigger callbacks only record who is inside; the damage itself is dealt
 * in Update.
 */
#include "level/ShockWall.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "level/Gameplay.h"
#include "level/TrapDamage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ShockWall);

const ShockWallStats& ShockWall::Stats() const {
  static const ShockWallStats defaults;
  return _stats ? *_stats : defaults;
}

void ShockWall::OnEnable() {
  _onGameStart = Gameplay::OnGameStart.Subscribe([this] { OnGameStart(); });
}

void ShockWall::OnDisable() {
  _onGameStart.Reset();
}

void ShockWall::OnGameStart() {
  // A random draw decides whether the wall starts switched on or first waits out one inactive
  // phase, so walls need not run in step.
  if (pb::Random::Range(0, 2) == 1)
    ToggleWall();
  else
    _wallTimer = SimpleTimer::CreateFromSeconds(Stats().InactiveDuration);
}

void ShockWall::ToggleWall() {
  _damageDealt = false;
  _active = !_active;
  if (_active) {
    OnWallActivate.Invoke();
    _wallTimer = SimpleTimer::CreateFromSeconds(Stats().ActiveDuration);
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ShockWall_On();
  } else {
    OnWallDeactivate.Invoke();
    _wallTimer = SimpleTimer::CreateFromSeconds(Stats().InactiveDuration);
  }
}

void ShockWall::Update() {
  // The flag limits damage to one hit per active phase; ToggleWall clears it, so a robot that
  // stays inside is hit again in the next one.
  if (Player* player = _player.Get(); _active && player && !_damageDealt) {
    _damageDealt = true;
    TrapDamage::Deal(*player, Stats().GetDamagePercent());
  }
  if (_wallTimer && SimpleTimer::Expired(_wallTimer)) ToggleWall();
}

void ShockWall::OnTriggerEnter(pb::Collider& other) {
  if (auto* player = TrapDamage::FindPlayer(other)) _player = player;
}

void ShockWall::OnTriggerExit(pb::Collider& other) {
  if (!TrapDamage::FindPlayer(other)) return;
  _player.Reset();
  // Leaving rearms the wall, so stepping back in during the same active phase hurts again.
  _damageDealt = false;
}

}  // namespace planetbot
