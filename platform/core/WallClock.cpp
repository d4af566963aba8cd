/*
 * Holds one shared clock for the process, created as the system clock on first use.
 */
#include "platform/core/WallClock.h"

#include <ctime>

namespace pb {
namespace {
std::shared_ptr<IWallClock>& CurrentWallClock() {
  static std::shared_ptr<IWallClock> clock = std::make_shared<SystemWallClock>();
  return clock;
}
}  // namespace

UtcTime SystemWallClock::UtcNow() const {
  return std::chrono::system_clock::now();
}

std::chrono::seconds SystemWallClock::LocalOffset() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // `tm_gmtoff` counts seconds east of UTC, daylight saving included: 7200 for UTC+2.
  return std::chrono::seconds(local.tm_gmtoff);
}

// Don't keep the reference across `Set`, which releases the held clock.
const IWallClock& WallClock::Get() {
  return *CurrentWallClock();
}

void WallClock::Set(std::shared_ptr<IWallClock> clock) {
  CurrentWallClock() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

}  // namespace pb
