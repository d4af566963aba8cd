#pragma once

#include <cstdint>
#include <string>

namespace planetbot {

/// One of today's material offers sold for coins.
struct DailyMaterialItemDTO {
  std::string Type;  ///< gear type key
  int32_t Quantity = 0;
  int32_t Cost = 0;  ///< coins
  bool Claimed = false;
};

}  // namespace planetbot
