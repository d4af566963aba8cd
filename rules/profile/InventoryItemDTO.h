#pragma once

#include <cstdint>
#include <string>

namespace planetbot {

/// The player's own record of one gear item.
struct InventoryItemDTO {
  std::string Type;   ///< gear type key
  int32_t Level = 0;  ///< upgrade level, 0..70
  int32_t Rank = 0;   ///< 0 (locked) to 7
};

}  // namespace planetbot
