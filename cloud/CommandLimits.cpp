/*
 * Holds commands to the unlock levels and to quotas per batch, per level and per UTC day. Check
 * only reads the record and the batch state, and Count writes them, so Count has to run after a
 * command applied and before the next one is checked. Otherwise a second level end in the same
 * batch would still see zero used.
 */
#include "cloud/CommandLimits.h"

#include <algorithm>

#include "cloud/CommandProcessor.h"

namespace planetbot::cloud {

namespace {

constexpr int64_t SecondsPerDay = 86400;

bool IsLevelEnd(const BatchCommandDTO& c) {
  return c.Type == BatchCommandType::VICTORY || c.Type == BatchCommandType::DEFEAT;
}

bool IsAdClaim(const BatchCommandDTO& c) {
  return c.Type == BatchCommandType::CLAIM && c.Flag;
}

int AdClaimsToday(const CommandUsage& usage, const std::string& product, int64_t now) {
  // A count from another day reads as zero but is not erased, because Check may not change the
  // record. The day number is a whole division: 172799 / 86400 is 1, 172800 / 86400 is 2.
  if (usage.AdDay != now / SecondsPerDay) return 0;
  auto it = usage.AdClaims.find(product);
  return it == usage.AdClaims.end() ? 0 : it->second;
}

// The profile's level as the client compares it with the unlock levels.
int LevelOf(const PlayerDataDTO& p) {
  return static_cast<int>(std::clamp<int64_t>(p.Level, 0, 1 << 30));
}

}  // namespace

std::string CommandLimits::CheckUnlocked(const PlayerDataDTO& p, const BatchCommandDTO& c) const {
  const LockingConfig& lock = _rules.Locking;
  const int level = LevelOf(p);
  switch (c.Type) {
    case BatchCommandType::CLAIM:
      // The hard-stage attempt that opens the shop at exactly its level is the client's own
      // preference, so that level is let through.
      if (level < lock.ShopUnlockLevel) return "the shop is locked";
      break;
    case BatchCommandType::CLAIM_DAILY:
    case BatchCommandType::CLAIM_AD:
    case BatchCommandType::ROTATE_DAILY_SHOP:
      if (level < lock.DailyShopHiddenUntilLevel) return "the daily shop is locked";
      break;
    case BatchCommandType::UNLOCK_TIER:
    case BatchCommandType::CLAIM_TIER:
    case BatchCommandType::CLAIM_BONUS:
      if (level < lock.BattlePassUnlockLevel) return "the reward track is locked";
      break;
    case BatchCommandType::CLAIM_TASK:
      if (level < _rules.Config.TasksUnlockLevel) return "daily tasks are locked";
      break;
    case BatchCommandType::VICTORY:
    case BatchCommandType::DEFEAT: {
      // Loot of the level played: power cores drop only from the reward track's level on, and
      // a chest only where the unlock rule lets one drop.
      std::optional<int> played = CommandProcessor::ParseLevel(c.Id);
      if (!played) break;  // refused by its own checks
      if (c.Param3 > 0 && *played < lock.BattlePassUnlockLevel)
        return "power cores before the reward track opens";
      if (c.Flag && !lock.CanDropMaterialChest(*played, p.Chests)) return "no chest drops at this level";
      break;
    }
    default:
      break;
  }
  return {};
}

std::string CommandLimits::Check(const PlayerRecord& record, const BatchCommandDTO& c,
                                 const BatchState& batch, int64_t now) const {
  const CloudConfig& cfg = _rules.Config;
  const CommandUsage& usage = record.Usage;
  if (std::string locked = CheckUnlocked(*record.Profile, c); !locked.empty()) return locked;
  if (IsLevelEnd(c)) {
    if (batch.LevelEnds >= cfg.LevelEndsPerBatch) return "one level end per batch";
    // Zero means no level end was counted yet. With MinLevelSeconds at 20 and the last end at
    // 1000, 1019 is refused and 1020 passes.
    if (usage.LastLevelEnd > 0 && now < usage.LastLevelEnd + cfg.MinLevelSeconds)
      return "the level ended sooner than a level can be played";
  } else if (c.Type == BatchCommandType::COLLECT_MATERIAL) {
    // The sum runs since the last level end: with a cap of 50 and 45 collected, 6 more are refused
    // and 5 pass. Zero or less is left to CollectMaterial, which refuses it.
    if (c.Param1 > 0 && usage.LevelMaterials + c.Param1 > cfg.MaxLevelMaterials)
      return "more materials than one level yields";
  } else if (IsAdClaim(c)) {
    if (batch.AdClaims >= cfg.AdClaimsPerBatch) return "one rewarded ad per batch";
    // An id that matches no product passes here and is refused by Claim.
    for (const auto& product : cfg.Products)
      if (product.VirtualProductId == c.Id && AdClaimsToday(usage, c.Id, now) >= product.AdClaimsPerDay)
        return "the product's rewarded ads for today are used up";
  }
  return {};
}

void CommandLimits::Count(PlayerRecord& record, const BatchCommandDTO& c, BatchState& batch,
                          int64_t now) const {
  CommandUsage& usage = record.Usage;
  if (IsLevelEnd(c)) {
    batch.LevelEnds += 1;
    usage.LastLevelEnd = now;
    // Pickups that follow this command count towards the next level, so command order matters.
    usage.LevelMaterials = 0;
  } else if (c.Type == BatchCommandType::COLLECT_MATERIAL) {
    usage.LevelMaterials += std::max(0, c.Param1);
  } else if (IsAdClaim(c)) {
    batch.AdClaims += 1;
    if (usage.AdDay != now / SecondsPerDay) {
      // The day and the clear go together, or yesterday's counts would pass for today's.
      usage.AdDay = now / SecondsPerDay;
      usage.AdClaims.clear();
    }
    usage.AdClaims[c.Id] += 1;
  }
}

}  // namespace planetbot::cloud
