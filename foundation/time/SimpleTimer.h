#pragma once

#include <memory>
#include <optional>

namespace planetbot {

enum class SimpleTimerState { Running = 0, Expired = 1 };

/// A one-shot timer: a target instant on the scaled game clock or the real-time clock.
/// It never changes after creation; owners restart it by replacing it and clear it by
/// dropping it. A missing timer (null) means nothing is running.
class SimpleTimer {
 public:
  static std::shared_ptr<const SimpleTimer> CreateFromSeconds(float seconds, bool unscaled = false);
  /// The same timer as a value, for owners that restart one often (a weapon's fire interval)
  /// and must not allocate; held as `std::optional<SimpleTimer>`, empty when dropped.
  static SimpleTimer FromSeconds(float seconds, bool unscaled = false);
  /// A scaled-clock timer that is expired from the start.
  static std::shared_ptr<const SimpleTimer> CreateExpiredTimer();

  SimpleTimerState State() const;
  /// Seconds until the target; negative once expired (not clamped).
  float RemainingTime() const;
  bool Unscaled() const { return _unscaled; }

  static bool Running(const SimpleTimer* timer);
  static bool Expired(const SimpleTimer* timer);
  static bool ExpiredOrNotRunning(const SimpleTimer* timer);
  static bool Running(const std::shared_ptr<const SimpleTimer>& t) { return Running(t.get()); }
  static bool Expired(const std::shared_ptr<const SimpleTimer>& t) { return Expired(t.get()); }
  static bool ExpiredOrNotRunning(const std::shared_ptr<const SimpleTimer>& t) {
    return ExpiredOrNotRunning(t.get());
  }

  static bool Running(const std::optional<SimpleTimer>& t) { return Running(t ? &*t : nullptr); }
  static bool Expired(const std::optional<SimpleTimer>& t) { return Expired(t ? &*t : nullptr); }
  static bool ExpiredOrNotRunning(const std::optional<SimpleTimer>& t) {
    return ExpiredOrNotRunning(t ? &*t : nullptr);
  }

  SimpleTimer(float targetTime, bool unscaled) : _targetTime(targetTime), _unscaled(unscaled) {}

 private:
  float Now() const;

  float _targetTime;
  bool _unscaled;
};

using SimpleTimerRef = std::shared_ptr<const SimpleTimer>;

}  // namespace planetbot
