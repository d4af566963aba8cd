#pragma once

#include <cstdint>

namespace planetbot {

/// What a reward-track reward grants.
enum class BattlePassRewardType : int32_t {
  None = 0,
  Coins = 1,
  Parts = 2,      ///< tech parts
  Materials = 3,  ///< materials of the reward's gear item type
};

}  // namespace planetbot
