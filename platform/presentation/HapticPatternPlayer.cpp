/*
 * Gates the making of pattern players on device support, which is answered with false here, and
 * counts starts.
 */
#include "platform/presentation/HapticPatternPlayer.h"

#include "platform/core/Errors.h"

namespace pb {

bool HapticPatternPlayer::DeviceSupported() {
  return false;
}

std::unique_ptr<HapticPatternPlayer> HapticPatternPlayer::Create(
    std::shared_ptr<const HapticPattern> pattern) {
  if (!DeviceSupported()) throw InvalidOperationError("The device has no haptic pattern engine.");
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<HapticPatternPlayer>(new HapticPatternPlayer(std::move(pattern)));
}

void HapticPatternPlayer::Start(float) {
  ++_starts;
}

}  // namespace pb
