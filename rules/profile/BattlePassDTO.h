#pragma once

#include <cstdint>
#include <vector>

namespace planetbot {

/// The player's reward-track record.
struct BattlePassDTO {
  std::vector<int32_t> FreeClaimed;     ///< tiers whose free reward was claimed
  std::vector<int32_t> PremiumClaimed;  ///< tiers whose premium rewards were claimed
  bool BonusClaimed = false;
  bool Premium = false;  ///< the premium row is unlocked
};

}  // namespace planetbot
