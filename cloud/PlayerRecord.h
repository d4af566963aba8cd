#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rules/profile/PlayerDataDTO.h"

namespace planetbot::cloud {

/// One player as the store keeps it: the profile plus the instants, in UTC seconds since
/// the epoch, that the profile's countdowns are measured from.
struct PlayerRecord {
  std::string PlayerId;
  std::shared_ptr<PlayerDataDTO> Profile = std::make_shared<PlayerDataDTO>();
  int64_t DailyShopPeriodStart = 0;
  int64_t TasksPeriodStart = 0;
  int64_t StarterPackExpires = 0;
  int64_t Created = 0;
};

}  // namespace planetbot::cloud
