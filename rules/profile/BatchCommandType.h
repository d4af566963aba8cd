#pragma once

#include <cstdint>

namespace planetbot {

/// The player command types; each travels as its integer value.
enum class BatchCommandType : int32_t {
  UPGRADE = 0,
  MAX_UPGRADE = 1,
  RANK_UP = 2,
  CLAIM = 3,
  CLAIM_DAILY = 4,
  CLAIM_AD = 5,
  LEVEL = 6,  ///< never sent by the client
  CHEST = 7,
  SKIP_AD = 8,
  COLLECT_MATERIAL = 9,
  ROTATE_DAILY_SHOP = 10,
  UNLOCK_TIER = 11,
  CLAIM_TIER = 12,
  CLAIM_BONUS = 13,
  VICTORY = 14,
  DEFEAT = 15,
  CLAIM_TASK = 16,
};

inline constexpr int32_t BatchCommandTypeCount = 17;

}  // namespace planetbot
