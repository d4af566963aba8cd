/*
 * Plays a warning as a coroutine that swaps two object sets, stopping any earlier one first so
 * that two runs never toggle the same objects.
 */
#include "level/FirePlatformBlink.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(FirePlatformBlink);

void FirePlatformBlink::Blink(bool on) {
  for (auto& handle : _onObjects)
    if (auto* object = handle.Get()) object->SetActive(on);
  for (auto& handle : _offObjects)
    if (auto* object = handle.Get()) object->SetActive(!on);
}

void FirePlatformBlink::Play() {
  StopHideAnimation();
  _hideRoutine = StartCoroutine(Sequence());
}

void FirePlatformBlink::StopHideAnimation() {
  if (_hideRoutine) StopCoroutine(_hideRoutine);
  _hideRoutine = {};
}

pb::StepList FirePlatformBlink::Sequence() {
  // With the defaults, two passes of 0.05 s off and 0.05 s on take 0.2 s and end on the "on" look.
  for (int i = 0; i < _blinkAnimationRepeat; ++i) {
    Blink(false);
    co_await pb::WaitForSeconds(_blinkAnimationInterval);
    Blink(true);
    co_await pb::WaitForSeconds(_blinkAnimationInterval);
  }
}

}  // namespace planetbot
