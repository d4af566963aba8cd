#pragma once

namespace pb {

/// The haptics library's global switch: while off, no haptic pattern or vibration plays.
class Haptics {
 public:
  static void SetEnabled(bool enabled);
  static bool Enabled();
};

}  // namespace pb
