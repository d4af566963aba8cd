/*
 * Guards the making and freeing of haptic pattern players with one device check, throwing when it
 * fails.
 */
#include "foundation/feedback/HapticEngine.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"

namespace planetbot {

PB_REGISTER_COMPONENT(HapticEngine);

bool HapticEngine::DeviceSupportsHaptics() const {
  return pb::HapticPatternPlayer::DeviceSupported();
}

std::unique_ptr<pb::HapticPatternPlayer> HapticEngine::CreatePlayer(
    std::shared_ptr<const pb::HapticPattern> pattern) {
  if (!DeviceSupportsHaptics()) throw pb::InvalidOperationError("Device does not support haptics.");
  return pb::HapticPatternPlayer::Create(std::move(pattern));
}

// Takes ownership by value, so the player is freed even when the check throws: the parameter is
// destroyed as the exception leaves.
void HapticEngine::DestroyPlayer(std::unique_ptr<pb::HapticPatternPlayer> player) {
  if (!DeviceSupportsHaptics()) throw pb::InvalidOperationError("Device does not support haptics.");
  player.reset();
}

}  // namespace planetbot
