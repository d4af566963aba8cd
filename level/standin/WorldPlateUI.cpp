/*
 * Update runs a two-state cycle: an inactive ring fills while interacting, an active one drains
 * back to empty.
 */
#include "level/standin/WorldPlateUI.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorldPlateUI);

void WorldPlateUI::SetSecondsToActivate(float duration) {
  // Written as a negated comparison so that NaN is rejected along with zero and negatives.
  if (!(duration > 0)) throw pb::ArgumentError("The seconds to activate a plate must be above 0.");
  _fillSpeed = 1 / duration;
}

void WorldPlateUI::SetSecondsToDeactivate(float duration) {
  if (!(duration > 0)) throw pb::ArgumentError("The seconds to deactivate a plate must be above 0.");
  _drainSpeed = 1 / duration;
}

void WorldPlateUI::SetPlatePosition(const pb::Vector3& position) {
  GetTransform().SetPosition(position + pb::Vector3(0, 3, 0));
}

void WorldPlateUI::Update() {
  float dt = pb::Time::DeltaTime();
  if (!_active) {
    if (!_interacting) {
      // Stepping off before the ring is full loses all progress, not just the current frame's.
      _progress = 0;
      return;
    }
    _progress += _fillSpeed * dt;
    if (_progress >= 1) {
      _progress = 1;
      _active = true;
    }
  } else {
    // Draining ignores _interacting, so standing on an active plate neither holds nor refills it.
    _progress -= _drainSpeed * dt;
    if (_progress <= 0) {
      _progress = 0;
      _active = false;
    }
  }
}

}  // namespace planetbot
