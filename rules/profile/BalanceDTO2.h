#pragma once

#include <cstdint>

namespace planetbot {

struct BalanceDTO2 {
  int64_t Coins = 0;
  int64_t Parts = 0;  ///< tech parts
  int64_t PowerCores = 0;
  int64_t SkipAds = 0;  ///< skip-ad tokens
};

}  // namespace planetbot
