#pragma once

#include <cstdint>

namespace planetbot {

/// What a coin product grants.
enum class RewardType : int32_t {
  NONE = 0,
  COINS = 1,
  SKIP_ADS = 2,
};

}  // namespace planetbot
