/*
 * Subtracts the stored start from a single reading of the UTC clock, so the check and the
 * difference agree and the result is never negative.
 */
#include "foundation/time/SimpleStopwatch.h"

#include "platform/core/Log.h"

namespace planetbot {

std::chrono::duration<double> SimpleStopwatch::ElapsedTime() const {
  auto now = pb::WallClock::UtcNow();
  if (_startTime > now) {
    pb::Log::Warning("The system time has likely been adjusted by the user.");
    return std::chrono::duration<double>(0);
  }
  return std::chrono::duration<double>(now - _startTime);
}

}  // namespace planetbot
