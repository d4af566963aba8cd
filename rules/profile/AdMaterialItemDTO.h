#pragma once

#include <cstdint>
#include <string>

namespace planetbot {

/// The ad-rewarded materials offer of the daily shop.
struct AdMaterialItemDTO {
  std::string Type;  ///< gear type key
  int32_t Quantity = 0;
  bool Claimed = false;
};

}  // namespace planetbot
