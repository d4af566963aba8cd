#pragma once

#include <memory>

#include "platform/presentation/HapticPattern.h"

namespace pb {

/// Plays one haptic pattern on a device's pattern engine. No device this build runs on has
/// one: `DeviceSupported()` answers false and `Create` refuses with an invalid-operation
/// error.
class HapticPatternPlayer {
 public:
  static bool DeviceSupported();
  static std::unique_ptr<HapticPatternPlayer> Create(std::shared_ptr<const HapticPattern> pattern);

  /// Starts the pattern at `time` seconds into it.
  void Start(float time);
  int StartCount() const { return _starts; }
  const HapticPattern* Pattern() const { return _pattern.get(); }

 private:
  explicit HapticPatternPlayer(std::shared_ptr<const HapticPattern> pattern) : _pattern(std::move(pattern)) {}

  std::shared_ptr<const HapticPattern> _pattern;
  int _starts = 0;
};

}  // namespace pb
