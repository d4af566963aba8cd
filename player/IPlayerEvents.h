#pragma once

#include "player/PlayerDamageSource.h"

namespace planetbot {

/// Delivered to every component of the robot's object when it dies.
class IPlayerEvents {
 public:
  virtual ~IPlayerEvents() = default;
  virtual void OnPlayerDead(PlayerDamageSource source) = 0;
};

}  // namespace planetbot
