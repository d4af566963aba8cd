/*
 * Moves between two phases from frame to frame: Shake fills the trauma, Update turns it into a
 * noise offset until it is spent, then eases the last offset back to zero. Both phases share
 * _shakePosition, so the return starts where the shake stopped.
 */
#include "foundation/effects/VisualElementShaker.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(VisualElementShaker);

void VisualElementShaker::Shake() {
  _trauma = _shakeTrauma;
  _shakeActive = true;
  _resetActive = false;
}

void VisualElementShaker::Update() {
  if (!Element) return;
  float dt = pb::Time::DeltaTime();
  if (_shakeActive) {
    if (_trauma > 0) {
      // Noise time advances with the trauma left: at the defaults 5 units per second at trauma 1,
      // 2.5 at 0.5. The shake slows as it fades while its amplitude stays the same.
      _timeCounter += dt * _trauma * _shakeTraumaMultiplier;
      pb::Vector3 offset(2 * (pb::PerlinNoise(1, _timeCounter) - 0.5f),
                         2 * (pb::PerlinNoise(10, _timeCounter) - 0.5f), 0);
      _shakePosition = offset * _shakeTraumaMagnitue;
      Element->SetTranslatePercent(_shakePosition.x, _shakePosition.y);
      _trauma -= _traumaDecay * dt;
      return;
    }
    _shakeActive = false;
    _resetActive = true;
  }
  if (_resetActive) {
    _shakePosition = pb::Vec3::MoveTowards(_shakePosition, pb::Vec3::Zero, _resetSpeed * dt);
    if (pb::Vec3::Magnitude(_shakePosition) < 0.01f) {
      Element->SetTranslatePercent(0, 0);
      _resetActive = false;
    } else {
      Element->SetTranslatePercent(_shakePosition.x, _shakePosition.y);
    }
  }
}

}  // namespace planetbot
