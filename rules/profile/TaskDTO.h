#pragma once

#include <cstdint>
#include <string>

namespace planetbot {

/// One daily task.
struct TaskDTO {
  std::string Id;
  int32_t Goal = 0;
  int32_t Count = 0;  ///< never raised above `Goal` by the client
  bool Claimed = false;
  int32_t RewardCoins = 0;      ///< 0 for none
  int32_t RewardParts = 0;      ///< 0 for none
  int32_t RewardMaterials = 0;  ///< 0 for none
  std::string MaterialType;     ///< gear type key of the reward materials
};

}  // namespace planetbot
