#pragma once

#include <cstdint>

namespace pb {

/// The frame clocks of the running engine. Game time advances by the real frame time
/// times `TimeScale`; real (unscaled) time ignores the scale. All values are seconds.
class Time {
 public:
  static float GameTime();           ///< scaled seconds since start
  static float DeltaTime();          ///< scaled seconds of this frame (the fixed delta inside a fixed step)
  static float UnscaledTime();       ///< real seconds since start
  static float UnscaledDeltaTime();  ///< real seconds of this frame
  static float FixedDeltaTime();     ///< seconds per fixed step
  static float FixedTime();          ///< scaled seconds at the current fixed step
  static float TimeScale();
  static void SetTimeScale(float scale);  ///< >= 0
  static int64_t FrameCount();
  static bool InFixedStep();
};

/// Application-wide facts and settings.
class Application {
 public:
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);  ///< frames per second, > 0
  static bool IsEditor() { return false; }
  static bool IsPlaying();
};

}  // namespace pb
