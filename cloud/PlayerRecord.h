#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/profile/PlayerDataDTO.h"

namespace planetbot::cloud {

/// The highest command id the module has seen from one client of a player. A command whose id
/// is not above it was applied (or refused) before and is skipped.
struct ClientMark {
  std::string ClientId;  ///< hex, as the client sent it
  int64_t LastSeq = -1;  ///< -1: nothing seen yet
};

/// What a player's commands have used of the bounds that span batches.
struct CommandUsage {
  int64_t LastLevelEnd = 0;             ///< UTC seconds of the last accepted level end; 0: none yet
  int64_t LevelMaterials = 0;           ///< materials picked up since that level end
  int64_t AdDay = 0;                    ///< UTC day (seconds / 86400) that `AdClaims` counts
  std::map<std::string, int> AdClaims;  ///< ad-rewarded claims by product id on `AdDay`
};

/// One player as the store keeps it: the profile plus the instants, in UTC seconds since
/// the epoch, that the profile's countdowns are measured from, and the module's own
/// bookkeeping of what it already applied.
struct PlayerRecord {
  /// Client ids remembered per player; the one used longest ago is forgotten first.
  static constexpr size_t MaxClients = 16;

  std::string PlayerId;
  std::shared_ptr<PlayerDataDTO> Profile = std::make_shared<PlayerDataDTO>();
  int64_t DailyShopPeriodStart = 0;
  int64_t TasksPeriodStart = 0;
  int64_t StarterPackExpires = 0;
  int64_t Created = 0;
  std::vector<ClientMark> Clients;  ///< most recently used first, at most `MaxClients`
  CommandUsage Usage;
};

}  // namespace planetbot::cloud
