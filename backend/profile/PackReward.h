#pragma once

#include <cstdint>
#include <string>

namespace planetbot {

/// One entry of a pack's reward list: a currency id ("COINS", "PARTS", "SKIP_ADS" or a
/// "..._MATERIALS" id) and the amount granted.
struct PackReward {
  std::string CurrencyId;
  int32_t Amount = 0;
};

}  // namespace planetbot
