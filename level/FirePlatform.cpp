/*
 * Switches a fire on and off with one timer that is renewed at each change, raising an event each
 * time. Shortly before a cooldown ends, the blink plays once as a warning.
 */
#include "level/FirePlatform.h"

#include "level/FirePlatformBlink.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(FirePlatform);

void FirePlatform::Awake() {
  _blink = GetComponent<FirePlatformBlink>();
}

void FirePlatform::Start() {
  _fireTimer = SimpleTimer::CreateFromSeconds(_cooldownTime);
}

void FirePlatform::Update() {
  if (_fireTimer && SimpleTimer::Expired(_fireTimer)) {
    // Lets the warning play again in the next cooldown.
    _blinked = false;
    const bool wasBurning = _fire;
    _fire = !_fire;
    if (wasBurning)
      OnFireStop.Invoke();
    else
      OnFireStart.Invoke();
    _fireTimer = SimpleTimer::CreateFromSeconds(_fire ? _fireTime : _cooldownTime);
  }
  auto* blink = _blink.Get();
  if (_fire || _blinked || !blink || !_fireTimer) return;
  // A blink of 0.5 s starts once 0.5 s or less remain, so it leads up to the fire.
  if (_fireTimer->RemainingTime() <= blink->BlinkAnimationDuration()) {
    blink->Play();
    _blinked = true;
  }
}

}  // namespace planetbot
