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

}  // namespace planetbot
