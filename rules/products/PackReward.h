#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Reflection.h"

namespace planetbot {

/// One entry of a pack's reward list: a currency id ("COINS", "PARTS", "SKIP_ADS" or a
/// "..._MATERIALS" id) and the amount granted.
struct PackReward {
  std::string CurrencyId;
  int32_t Amount = 0;  ///< >= 0

  static void Describe(pb::Fields<PackReward>& f) {
    f.Field("CurrencyId", &PackReward::CurrencyId).Field("Amount", &PackReward::Amount);
  }
};

}  // namespace planetbot
