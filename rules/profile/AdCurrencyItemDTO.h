#pragma once

#include <cstdint>

namespace planetbot {

/// An ad-rewarded currency offer of the daily shop.
struct AdCurrencyItemDTO {
  int32_t Quantity = 0;
  bool Claimed = false;
};

}  // namespace planetbot
