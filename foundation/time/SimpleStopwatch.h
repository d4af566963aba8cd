#pragma once

#include <chrono>

#include "platform/core/WallClock.h"

namespace planetbot {

/// Measures wall-clock (UTC) time since its start, such as the time since the last profile
/// sync. A start in the future (the device clock was set back) reads as zero elapsed time.
class SimpleStopwatch {
 public:
  SimpleStopwatch() : _startTime(pb::WallClock::UtcNow()) {}
  static SimpleStopwatch Start() { return SimpleStopwatch(); }

  void Restart() { _startTime = pb::WallClock::UtcNow(); }
  /// Time since the start; zero, with a warning on every such read, when the start lies ahead.
  std::chrono::duration<double> ElapsedTime() const;
  double ElapsedSeconds() const { return ElapsedTime().count(); }
  pb::UtcTime StartTime() const { return _startTime; }

 private:
  pb::UtcTime _startTime;
};

}  // namespace planetbot
