/*
 * Groups the daily shop's ad offers, its coin-priced material deals and its rotation state into
 * one record, which a profile holds by shared pointer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/profile/AdCurrencyItemDTO.h"
#include "rules/profile/AdMaterialItemDTO.h"
#include "rules/profile/DailyMaterialItemDTO.h"

namespace planetbot {

struct DailyShopDTO {
  // Copying a shop copies these pointers, so both copies then share the same offer records.
  std::shared_ptr<AdCurrencyItemDTO> Coins = std::make_shared<AdCurrencyItemDTO>();
  std::shared_ptr<AdCurrencyItemDTO> Parts = std::make_shared<AdCurrencyItemDTO>();
  std::shared_ptr<AdMaterialItemDTO> Materials = std::make_shared<AdMaterialItemDTO>();
  std::vector<std::shared_ptr<DailyMaterialItemDTO>> Items;  ///< shown by position
  int64_t SecondsToRotate = 0;                               ///< seconds when the profile was sent
  int32_t Rotation = 0;                                      ///< re-roll counter
};

}  // namespace planetbot
