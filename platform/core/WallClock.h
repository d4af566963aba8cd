#pragma once

#include <chrono>
#include <memory>

namespace pb {

using UtcTime = std::chrono::system_clock::time_point;
using Seconds = std::chrono::duration<double>;

/// The device's calendar clock. The game reads it only through this interface so tests
/// can set it, and move it back, at will.
class IWallClock {
 public:
  virtual ~IWallClock() = default;
  virtual UtcTime UtcNow() const = 0;
  /// Offset of the local time zone from UTC.
  virtual std::chrono::seconds LocalOffset() const = 0;
  UtcTime LocalNow() const { return UtcNow() + LocalOffset(); }
};

class SystemWallClock final : public IWallClock {
 public:
  UtcTime UtcNow() const override;
  std::chrono::seconds LocalOffset() const override;
};

class ManualWallClock final : public IWallClock {
 public:
  explicit ManualWallClock(UtcTime start = UtcTime(std::chrono::hours(24 * 365 * 56))) : _now(start) {}
  UtcTime UtcNow() const override { return _now; }
  std::chrono::seconds LocalOffset() const override { return _offset; }
  void Set(UtcTime now) { _now = now; }
  void Advance(Seconds by) { _now += std::chrono::duration_cast<UtcTime::duration>(by); }
  void SetLocalOffset(std::chrono::seconds offset) { _offset = offset; }

 private:
  UtcTime _now;
  std::chrono::seconds _offset{0};
};

/// The process-wide wall clock (the system clock unless replaced).
class WallClock {
 public:
  static const IWallClock& Get();
  static UtcTime UtcNow() { return Get().UtcNow(); }
  static UtcTime LocalNow() { return Get().LocalNow(); }
  /// Replaces the clock; pass null to go back to the system clock.
  static void Set(std::shared_ptr<IWallClock> clock);
};

}  // namespace pb
