#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "rules/profile/PlayerDataDTO.h"
#include "rules/profile/TaskProgressDTO.h"
#include "rules/rewards/BattlePassRewardType.h"

namespace planetbot {
struct BattlePassRewardConfig;
}

/// One check-and-apply rule per player command type. The game's local updates call them on
/// the cached profile with what the screens hand in; the cloud module calls them with its own
/// trusted inputs (the stored offers, its configured prices and rewards). Each rule either
/// applies its whole change and answers what changed, or answers why it refused and leaves
/// the profile exactly as it was.
///
/// What only the server can decide (draws, period roll-overs, limits on loot, which tier or
/// stage exists) is checked by the cloud module before it calls the rule.
namespace planetbot::rules {

/// How the game's local update reports a refusal; the cloud module only logs the text.
enum class RefusalKind {
  Declined,          ///< nothing to act on: the local update changes nothing and raises nothing
  InvalidOperation,  ///< raised by the local update as an invalid-operation error
  InvalidArgument,   ///< raised by the local update as an argument error
  InvalidMaterial,   ///< a material key that is none of the eight: logged as an error
};

struct Refusal {
  RefusalKind Kind = RefusalKind::Declined;
  std::string Text;
};

/// The change a rule made, or why it made none.
template <class Change>
using RuleResult = std::variant<Change, Refusal>;

template <class Change>
const Change* ChangeOf(const RuleResult<Change>& result) {
  return std::get_if<Change>(&result);
}
template <class Change>
const Refusal* RefusalOf(const RuleResult<Change>& result) {
  return std::get_if<Refusal>(&result);
}

/// A rule whose change has nothing to report beyond the profile itself.
struct Done {};

struct LevelChange {
  int OldLevel = -1;
  int NewLevel = -1;
};

struct RankChange {
  int OldRank = -1;
  int NewRank = -1;
};

struct AdClaimChange {
  std::string Type;  ///< gear type key of the materials offer, empty for coins and tech parts
  int Quantity = 0;
};

// Task ids advanced by these rules.
inline constexpr const char* TaskUpgrade = "upgrade";
inline constexpr const char* TaskRankUp = "rankup";
inline constexpr const char* TaskClaimDaily = "claimdaily";
inline constexpr const char* TaskPlay = "play";
inline constexpr const char* TaskVictory = "victory";
inline constexpr const char* TaskHard = "hard";
inline constexpr const char* TaskBoss = "boss";
inline constexpr const char* TaskKill = "kill";
inline constexpr const char* TaskMissile = "missile";
inline constexpr const char* TaskShotgun = "shotgun";
inline constexpr const char* TaskWorkbench = "workbench";

/// The kinds of ad-rewarded daily offer, as `Param1` of CLAIM_AD carries them.
enum class AdOffer { Coins = 0, Parts = 1, Materials = 2 };

/// What claiming a product costs and grants.
struct ProductGrant {
  int64_t CoinsCost = 0;
  int64_t Coins = 0;
  int64_t Parts = 0;
  int64_t SkipAds = 0;
};

/// One reward of a reward-track tier in plain values.
struct TierReward {
  BattlePassRewardType Type = BattlePassRewardType::None;
  int Amount = 0;
  std::string MaterialType;  ///< gear type key, for materials
};
TierReward TierRewardOf(const BattlePassRewardConfig& config);

/// A finished level as VICTORY and DEFEAT report it, with the stage's own flags.
struct FinishedRun {
  int Level = 0;
  int Coins = 0;
  int Parts = 0;
  int PowerCores = 0;
  bool MaterialChest = false;
  TaskProgressDTO Progress;
  bool HardStage = false;  ///< from the campaign, never from the report
  bool BossStage = false;
};

/// Coins and power cores that unlocking the tier after the one reached takes.
struct TierPrice {
  int64_t ExtraPowerCores = 0;
  int64_t Coins = 0;
};

// ---- shared look-ups ----

InventoryItemDTO* FindInventoryItem(PlayerDataDTO& p, std::string_view type);
/// The first task of that id while tasks are unlocked.
TaskDTO* FindUnlockedTask(PlayerDataDTO& p, std::string_view id);
/// Advances an unlocked task by `count`, never past its goal.
void ProgressTask(PlayerDataDTO& p, std::string_view id, int64_t count);
/// The reward-track tier that `powerCores` reach, capped at `maxTier`.
int TierReached(int64_t powerCores, int maxTier);
/// The power cores missing to the next tier and their price in coins.
TierPrice TierUnlockPrice(int64_t powerCores);
/// Coins one re-roll of the daily shop costs after `rotation` re-rolls.
int64_t DailyShopRotationCost(int rotation);

// ---- the rules, one per command type ----

RuleResult<LevelChange> Upgrade(PlayerDataDTO& p, std::string_view type, bool payWithCoins);
RuleResult<LevelChange> MaxUpgrade(PlayerDataDTO& p, std::string_view type);
RuleResult<RankChange> RankUp(PlayerDataDTO& p, std::string_view type);
RuleResult<Done> Claim(PlayerDataDTO& p, const ProductGrant& grant);
RuleResult<Done> ClaimDaily(PlayerDataDTO& p, std::string_view type, int64_t coinsCost, int64_t quantity);
RuleResult<AdClaimChange> ClaimAd(PlayerDataDTO& p, int offer);
RuleResult<Done> Level();
RuleResult<Done> OpenChest(PlayerDataDTO& p, std::string_view type, int64_t quantity, bool openChest);
RuleResult<Done> SkipAd(PlayerDataDTO& p);
RuleResult<Done> CollectMaterial(PlayerDataDTO& p, std::string_view type, int64_t quantity);
RuleResult<Done> RotateDailyShop(PlayerDataDTO& p, int64_t coinsCost);
RuleResult<Done> UnlockTier(PlayerDataDTO& p, int64_t extraPowerCores, int64_t coinsCost);
RuleResult<Done> ClaimTier(PlayerDataDTO& p, int tier, bool premium, std::span<const TierReward> rewards);
RuleResult<Done> ClaimBonus(PlayerDataDTO& p, int64_t bonusCoins);
RuleResult<Done> Victory(PlayerDataDTO& p, const FinishedRun& run);
RuleResult<Done> Defeat(PlayerDataDTO& p, const FinishedRun& run);
RuleResult<Done> ClaimTask(PlayerDataDTO& p, std::string_view taskId);

}  // namespace planetbot::rules
