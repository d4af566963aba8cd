#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Reflection.h"

namespace planetbot {

/// One of today's material offers sold for coins.
struct DailyMaterialItemDTO {
  std::string Type;  ///< gear type key
  int32_t Quantity = 0;
  int32_t Cost = 0;  ///< coins
  bool Claimed = false;

  bool operator==(const DailyMaterialItemDTO&) const = default;

  // Screens hand a deal on through content-bound event lists.
  static void Describe(pb::Fields<DailyMaterialItemDTO>& f) {
    f.Field("Type", &DailyMaterialItemDTO::Type)
        .Field("Quantity", &DailyMaterialItemDTO::Quantity)
        .Field("Cost", &DailyMaterialItemDTO::Cost)
        .Field("Claimed", &DailyMaterialItemDTO::Claimed);
  }
};

}  // namespace planetbot
