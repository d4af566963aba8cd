/*
 * Turns a duration into an absolute target on one of two clocks and compares it with that same
 * clock on each query, so nothing has to tick. The static checks accept null: Running and Expired
 * are then both false, and ExpiredOrNotRunning is true.
 */
#include "foundation/time/SimpleTimer.h"

#include "platform/core/Time.h"

namespace planetbot {

std::shared_ptr<const SimpleTimer> SimpleTimer::CreateFromSeconds(float seconds, bool unscaled) {
  float now = unscaled ? pb::Time::UnscaledTime() : pb::Time::GameTime();
  return std::make_shared<const SimpleTimer>(now + seconds, unscaled);
}

SimpleTimer SimpleTimer::FromSeconds(float seconds, bool unscaled) {
  float now = unscaled ? pb::Time::UnscaledTime() : pb::Time::GameTime();
  return SimpleTimer(now + seconds, unscaled);
}

std::shared_ptr<const SimpleTimer> SimpleTimer::CreateExpiredTimer() {
  // The target is the current game time, and State needs a target strictly ahead of now to answer
  // Running, so this one is expired at once.
  return std::make_shared<const SimpleTimer>(pb::Time::GameTime(), false);
}

float SimpleTimer::Now() const {
  return _unscaled ? pb::Time::UnscaledTime() : pb::Time::GameTime();
}

SimpleTimerState SimpleTimer::State() const {
  return _targetTime > Now() ? SimpleTimerState::Running : SimpleTimerState::Expired;
}

float SimpleTimer::RemainingTime() const {
  return _targetTime - Now();
}

bool SimpleTimer::Running(const SimpleTimer* timer) {
  return timer && timer->State() == SimpleTimerState::Running;
}
bool SimpleTimer::Expired(const SimpleTimer* timer) {
  return timer && timer->State() == SimpleTimerState::Expired;
}
bool SimpleTimer::ExpiredOrNotRunning(const SimpleTimer* timer) {
  return !timer || timer->State() == SimpleTimerState::Expired;
}

}  // namespace planetbot
