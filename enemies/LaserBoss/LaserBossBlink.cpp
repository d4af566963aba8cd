/*
 * Flashes a renderer between two materials in a coroutine, with one handle tracking the running
 * blink so that a new one replaces it.
 */
#include "enemies/LaserBoss/LaserBossBlink.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LaserBossBlink);

void LaserBossBlink::Blink() {
  StopAnimation();
  _blinkRoutine = StartCoroutine(BlinkRoutine());
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_LaserBoss_TargetAcquired();
}

void LaserBossBlink::StopAnimation() {
  if (_blinkRoutine) StopCoroutine(_blinkRoutine);
  _blinkRoutine = {};
}

void LaserBossBlink::SetMaterial(const std::shared_ptr<const pb::Material>& material) {
  if (auto* renderer = _renderer.Get()) renderer->SharedMaterial = material;
}

pb::StepList LaserBossBlink::BlinkRoutine() {
  for (int32_t i = 0; i < _blinkAnimationRepeat; ++i) {
    SetMaterial(_blinkMaterial);
    auto on = pb::WaitForSeconds(_blinkAnimationInterval);
    co_await on;
    SetMaterial(_defaultMaterial);
    auto off = pb::WaitForSeconds(_blinkAnimationInterval);
    co_await off;
  }
  // Clearing the handle marks the blink as finished, so a later StopAnimation has no ended
  // coroutine to stop.
  _blinkRoutine = {};
}

}  // namespace planetbot
