#pragma once

#include <cstdint>
#include <string>

#include "cloud/CloudRules.h"
#include "cloud/PlayerRecord.h"
#include "rules/profile/BatchCommandDTO.h"

namespace planetbot::cloud {

/// The bounds a command is held to beyond its own checks: how often a legitimate client can
/// send it (per batch, per stretch of server time, per day) and the player level from which
/// the feature it belongs to is open. Checked before a command is applied; a command that
/// fails is refused like any other invalid one.
class CommandLimits {
 public:
  /// What one batch has used of the per-batch bounds.
  struct BatchState {
    int LevelEnds = 0;
    int AdClaims = 0;
  };

  explicit CommandLimits(const CloudRules& rules) : _rules(rules) {}

  /// Empty when the command is within its bounds at `now` (UTC seconds); otherwise why not.
  std::string Check(const PlayerRecord& record, const BatchCommandDTO& command, const BatchState& batch,
                    int64_t now) const;
  /// Counts a command that was applied against its bounds.
  void Count(PlayerRecord& record, const BatchCommandDTO& command, BatchState& batch, int64_t now) const;

 private:
  std::string CheckUnlocked(const PlayerDataDTO& p, const BatchCommandDTO& c) const;

  const CloudRules& _rules;
};

}  // namespace planetbot::cloud
