#pragma once

#include <cstdint>

namespace planetbot {

/// What hurt the robot; decides the feedback and whether a lost level slows down.
enum class PlayerDamageSource : int32_t {
  Default = 0,
  Flame = 1,
  Obstacle = 2,
  Smoke = 3,
  Lightning = 4,
  Bomb = 5
};

/// The source's name as logs write it.
inline const char* PlayerDamageSourceName(PlayerDamageSource source) {
  switch (source) {
    case PlayerDamageSource::Default:
      return "Default";
    case PlayerDamageSource::Flame:
      return "Flame";
    case PlayerDamageSource::Obstacle:
      return "Obstacle";
    case PlayerDamageSource::Smoke:
      return "Smoke";
    case PlayerDamageSource::Lightning:
      return "Lightning";
    case PlayerDamageSource::Bomb:
      return "Bomb";
  }
  return "Unknown";
}

}  // namespace planetbot
