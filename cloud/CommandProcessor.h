#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "cloud/CloudRules.h"
#include "cloud/PlayerRecord.h"
#include "rules/profile/BatchCommandDTO.h"

namespace planetbot::cloud {

/// Checks and applies player commands against a stored profile. Every command comes from an
/// untrusted client: prices and rewards are taken from the rules, never from the command,
/// and a command that does not pass is refused before it changes anything.
///
/// Each command type first passes the checks only the server can make (its configured
/// limits, which products, tiers and stages exist, the chest picks of the batch), then the
/// same rule the game applies to its cached profile, fed with the server's own inputs; the
/// draws that follow some commands are the server's alone.
class CommandProcessor {
 public:
  /// What one batch remembers between its commands: the chest pick that allows a second,
  /// different pick from the same chest.
  struct BatchState {
    bool SecondPickOpen = false;
    std::string FirstPickType;
  };

  explicit CommandProcessor(const CloudRules& rules) : _rules(rules) {}

  /// A new player at `now` (UTC seconds): level 0, nothing held, every gear item at its
  /// starting level and rank, the daily shop and the tasks drawn.
  PlayerRecord NewPlayer(std::string playerId, int64_t now, std::mt19937_64& rng) const;

  /// Renews the daily shop and the task set whose period has run out.
  void RollOver(PlayerRecord& record, int64_t now, std::mt19937_64& rng) const;

  /// Applies one command. Empty when it was applied; otherwise why it was refused, and the
  /// record is unchanged.
  std::string Apply(PlayerRecord& record, const BatchCommandDTO& command, BatchState& batch,
                    std::mt19937_64& rng) const;

  /// Writes the countdowns and the derived flags as seen at `now`.
  void Stamp(PlayerRecord& record, int64_t now) const;

  /// A level number as the client writes it: decimal digits only, no sign, no leading zero.
  static std::optional<int> ParseLevel(std::string_view text);

 private:
  std::string Upgrade(PlayerDataDTO& p, const BatchCommandDTO& c) const;
  std::string MaxUpgrade(PlayerDataDTO& p, const BatchCommandDTO& c) const;
  std::string RankUp(PlayerDataDTO& p, const BatchCommandDTO& c) const;
  std::string Claim(PlayerDataDTO& p, const BatchCommandDTO& c) const;
  std::string ClaimDaily(PlayerDataDTO& p, const BatchCommandDTO& c) const;
  std::string ClaimAd(PlayerDataDTO& p, const BatchCommandDTO& c) const;
  std::string Chest(PlayerDataDTO& p, const BatchCommandDTO& c, BatchState& batch) const;
  std::string SkipAd(PlayerDataDTO& p) const;
  std::string CollectMaterial(PlayerDataDTO& p, const BatchCommandDTO& c) const;
  std::string RotateDailyShop(PlayerDataDTO& p, std::mt19937_64& rng) const;
  std::string UnlockTier(PlayerDataDTO& p, const BatchCommandDTO& c) const;
  std::string ClaimTier(PlayerDataDTO& p, const BatchCommandDTO& c) const;
  std::string ClaimBonus(PlayerDataDTO& p) const;
  std::string Finish(PlayerDataDTO& p, const BatchCommandDTO& c, bool won) const;
  std::string ClaimTask(PlayerDataDTO& p, const BatchCommandDTO& c) const;

  void DrawDeals(DailyShopDTO& shop, std::mt19937_64& rng) const;
  void DrawAdOffers(DailyShopDTO& shop, std::mt19937_64& rng) const;
  void DrawTasks(TasksDTO& tasks, std::mt19937_64& rng) const;
  int TierReached(int64_t powerCores) const;

  const CloudRules& _rules;
};

}  // namespace planetbot::cloud
