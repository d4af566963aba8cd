#pragma once

namespace planetbot {

/// Delivered to every component of the robot's object when a knockback push starts and when
/// the whole knockback (push and standstill) is over; the blaster holds fire in between.
class IPlayerKnockbackEvents {
 public:
  virtual ~IPlayerKnockbackEvents() = default;
  virtual void OnPlayerKnocbackStart() = 0;
  virtual void OnPlayerKnocbackEnd() = 0;
};

}  // namespace planetbot
