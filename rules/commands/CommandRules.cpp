/*
 * Applies player commands to a profile in place: gear upgrades, shop and ad claims, chests, battle
 * pass tiers, finished runs and daily tasks. Each rule finishes its checks before its first write
 * to the profile, so a refused command leaves it unchanged, and a new check belongs above the
 * writes. Material counters are reached through the pointer from CountOf, where null means an
 * invalid type. Rules that count toward a daily task call ProgressTask once they have succeeded.
 */
#include "rules/commands/CommandRules.h"

#include <algorithm>

#include "rules/catalogue/GearTypeKeys.h"
#include "rules/catalogue/InventoryItem.h"
#include "rules/economy/EconomyHelper.h"
#include "rules/rewards/BattlePassRewardConfig.h"

namespace planetbot::rules {

namespace {

// Declined is for unmet conditions such as a missing item, a short balance or a bad amount.
// InvalidOperation marks what is already used up: a repeated claim or no ad skips left.
Refusal Declined(std::string text) {
  return {RefusalKind::Declined, std::move(text)};
}
Refusal InvalidOperation(std::string text) {
  return {RefusalKind::InvalidOperation, std::move(text)};
}
Refusal InvalidMaterial(std::string_view type) {
  return {RefusalKind::InvalidMaterial, "Invalid item type: " + std::string(type)};
}
Refusal Overflow() {
  return Declined("the balance would overflow");
}

// A balance must never wrap, however large the grant.
bool CanAdd(int64_t value, int64_t amount) {
  int64_t out;
  // The builtin reports true when the sum does not fit, hence the negation; the sum itself is
  // discarded.
  return !__builtin_add_overflow(value, amount, &out);
}

}  // namespace

// MaterialType keeps its default when the config names no material.
TierReward TierRewardOf(const BattlePassRewardConfig& config) {
  TierReward reward;
  reward.Type = config.RewardType;
  reward.Amount = config.Amount;
  if (config.Material) reward.MaterialType = config.Material->Type;
  return reward;
}

// Returns a pointer into the profile, so writes through it change the player's item. Null entries
// are skipped, and null comes back when nothing matches.
InventoryItemDTO* FindInventoryItem(PlayerDataDTO& p, std::string_view type) {
  for (auto& item : p.Inventory)
    if (item && item->Type == type) return item.get();
  return nullptr;
}

// Finds nothing while the tasks are locked, which also means that ProgressTask counts nothing
// until they are unlocked.
TaskDTO* FindUnlockedTask(PlayerDataDTO& p, std::string_view id) {
  if (!p.Tasks->Unlocked) return nullptr;
  for (auto& task : p.Tasks->Items)
    if (task && task->Id == id) return task.get();
  return nullptr;
}

// Does nothing for a count of zero or less, an absent task or one already at its goal, so callers
// can pass raw counters without checking them.
void ProgressTask(PlayerDataDTO& p, std::string_view id, int64_t count) {
  if (count <= 0) return;
  TaskDTO* task = FindUnlockedTask(p, id);
  if (!task || task->Count >= task->Goal) return;
  // The count stops at the goal: 8 of 10 plus 5 gives 10. Adding in 64 bits and taking the minimum
  // first makes the narrowing cast fit.
  task->Count = static_cast<int32_t>(std::min<int64_t>(task->Goal, int64_t(task->Count) + count));
}

// Negative power cores count as zero. If a tier cost 100, then 250 cores would reach tier 2,
// unless maxTier is lower.
int TierReached(int64_t powerCores, int maxTier) {
  return static_cast<int>(std::min<int64_t>(
      std::max<int64_t>(powerCores, 0) / EconomyHelper::BattlePassTierUnlockCost(), maxTier));
}

// Prices the power cores missing up to the next tier. If a tier cost 100, 250 cores would need 50
// more, while exactly 200 would need a full 100, since the remainder is then 0.
TierPrice TierUnlockPrice(int64_t powerCores) {
  const int64_t perTier = EconomyHelper::BattlePassTierUnlockCost();
  TierPrice price;
  price.ExtraPowerCores = perTier - std::max<int64_t>(0, powerCores) % perTier;
  price.Coins = EconomyHelper::GetPowerCoresCostInCoins(price.ExtraPowerCores);
  return price;
}

// Rotation 0 costs 50, rotation 1 costs 75 and rotation 2 costs 100. Widening before the
// multiplication keeps it from overflowing an int.
int64_t DailyShopRotationCost(int rotation) {
  return 25 * int64_t(rotation) + 50;
}

// Raises an item by one level, paid in parts or, if allowed, in parts and coins together. For a
// cost of 200 with 150 parts held, coins pay for the missing 50 and the parts drop to 0.
RuleResult<LevelChange> Upgrade(PlayerDataDTO& p, std::string_view type, bool payWithCoins) {
  if (!GearTypeKeys::IsKey(type)) return Declined("unknown gear type");
  InventoryItemDTO* item = FindInventoryItem(p, type);
  if (!item) return Declined("the player holds no such item");
  if (item->Level < 0 || item->Level >= InventoryItem::GetMaxLevel(item->Rank))
    return Declined("the item is at the highest level of its rank");
  BalanceDTO2& b = *p.Balance;
  const int64_t cost = InventoryItem::GetUpgradeCost(item->Level);
  if (b.Parts >= cost) {
    // Paying with coins is only for the parts missing; with enough parts it costs no coins.
    b.Parts -= cost;
  } else {
    if (!payWithCoins) return Declined("not enough tech parts");
    // A negative parts balance counts as none, so the coins never pay for more than the upgrade's
    // full cost.
    const int64_t coins = EconomyHelper::GetPartsCostInCoins(cost - std::max<int64_t>(0, b.Parts));
    if (b.Coins < coins) return Declined("not enough coins");
    b.Coins -= coins;
    b.Parts = 0;
  }
  LevelChange change{item->Level, item->Level + 1};
  item->Level = change.NewLevel;
  ProgressTask(p, TaskUpgrade, 1);
  return change;
}

// Buys as many levels as the parts alone can pay for, never using coins. The task advances by the
// number of levels gained, the same as that many single upgrades.
RuleResult<LevelChange> MaxUpgrade(PlayerDataDTO& p, std::string_view type) {
  if (!GearTypeKeys::IsKey(type)) return Declined("unknown gear type");
  InventoryItemDTO* item = FindInventoryItem(p, type);
  if (!item) return Declined("the player holds no such item");
  // The price formula reaches 0 at level -7 and turns negative below it, so a negative level has
  // to stop here, before any pricing.
  if (item->Level < 0) return Declined("the item has no valid level");
  int64_t cost = 0;
  int levels = 0;
  if (!InventoryItem::CalculateMaxUpgrade(p.Balance->Parts, item->Level, item->Rank, cost, levels))
    return Declined("no upgrade is affordable");
  p.Balance->Parts -= cost;
  LevelChange change{item->Level, item->Level + levels};
  item->Level = change.NewLevel;
  ProgressTask(p, TaskUpgrade, levels);
  return change;
}

// There is no separate key check here; a type without a material counter is caught by the null
// from CountOf.
RuleResult<RankChange> RankUp(PlayerDataDTO& p, std::string_view type) {
  InventoryItemDTO* item = FindInventoryItem(p, type);
  if (!item) return Declined("the player holds no such item");
  int64_t* materials = p.Materials->CountOf(item->Type);
  // Checked before anything changes, so a bad entry leaves the profile as it was.
  if (!materials) return Refusal{RefusalKind::InvalidArgument, "Invalid item type"};
  // Nothing beyond the highest rank exists; refusing keeps the rank inside 0..7.
  if (item->Rank < 0 || item->Rank >= InventoryItem::MaxRank)
    return Declined("the item is at the highest rank");
  // The rank is 0..6 at this point, so the cost comes from the table or, for rank 6, is the
  // fallback 90.
  const int64_t cost = InventoryItem::GetRankUpCost(item->Rank);
  if (*materials < cost) return Declined("not enough materials");
  *materials -= cost;
  RankChange change{item->Rank, item->Rank + 1};
  item->Rank = change.NewRank;
  // Raising a locked item to its first rank is not a rank-up the task counts.
  if (change.OldRank > 0) ProgressTask(p, TaskRankUp, 1);
  return change;
}

// Trades coins for a product's coins, parts and ad skips. A free product simply has a cost of 0.
RuleResult<Done> Claim(PlayerDataDTO& p, const ProductGrant& grant) {
  if (grant.CoinsCost < 0 || grant.Coins < 0 || grant.Parts < 0 || grant.SkipAds < 0)
    return Declined("a product grants no negative amount");
  BalanceDTO2& b = *p.Balance;
  if (b.Coins < grant.CoinsCost) return Declined("not enough coins");
  // The price comes off before the test, so a purchase is judged by its final balance; adding
  // first could refuse one whose result fits.
  if (!CanAdd(b.Coins - grant.CoinsCost, grant.Coins) || !CanAdd(b.Parts, grant.Parts) ||
      !CanAdd(b.SkipAds, grant.SkipAds))
    return Overflow();
  // Keeps the order of the test above: subtracting first means no intermediate sum can exceed what
  // was checked.
  b.Coins = b.Coins - grant.CoinsCost + grant.Coins;
  b.Parts += grant.Parts;
  b.SkipAds += grant.SkipAds;
  return Done{};
}

// The price and the quantity are the caller's; the stored deal supplies only the matching type and
// its Claimed flag.
RuleResult<Done> ClaimDaily(PlayerDataDTO& p, std::string_view type, int64_t coinsCost, int64_t quantity) {
  DailyMaterialItemDTO* deal = nullptr;
  for (auto& candidate : p.DailyShop->Items)
    if (candidate && candidate->Type == type) {
      deal = candidate.get();
      break;
    }
  if (!deal) return Declined("no daily offer of that type");
  // Tested before the price, so a repeated claim is reported as already claimed even when the
  // player is also short of coins.
  if (deal->Claimed) return InvalidOperation("Daily offer already claimed");
  int64_t* materials = p.Materials->CountOf(type);
  if (!materials) return InvalidMaterial(type);
  if (coinsCost < 0 || quantity < 0) return Declined("a daily offer has no negative amount");
  if (p.Balance->Coins < coinsCost) return Declined("not enough coins");
  if (!CanAdd(*materials, quantity)) return Overflow();
  deal->Claimed = true;
  p.Balance->Coins -= coinsCost;
  *materials += quantity;
  ProgressTask(p, TaskClaimDaily, 1);
  return Done{};
}

// Grants one of three ad offers, each with its own Claimed flag and a quantity read from the
// profile's shop. The returned change tells the caller what was granted; its Type is filled in
// only for materials.
RuleResult<AdClaimChange> ClaimAd(PlayerDataDTO& p, int offer) {
  DailyShopDTO& shop = *p.DailyShop;
  BalanceDTO2& b = *p.Balance;
  AdClaimChange change;
  // A number that matches none of the three offers falls to the default case and returns before
  // the task is counted.
  switch (static_cast<AdOffer>(offer)) {
    case AdOffer::Coins:
      if (shop.Coins->Claimed) return InvalidOperation("Coins already claimed");
      if (!CanAdd(b.Coins, shop.Coins->Quantity)) return Overflow();
      shop.Coins->Claimed = true;
      b.Coins += shop.Coins->Quantity;
      change.Quantity = shop.Coins->Quantity;
      break;
    case AdOffer::Parts:
      if (shop.Parts->Claimed) return InvalidOperation("Parts already claimed");
      if (!CanAdd(b.Parts, shop.Parts->Quantity)) return Overflow();
      shop.Parts->Claimed = true;
      b.Parts += shop.Parts->Quantity;
      change.Quantity = shop.Parts->Quantity;
      break;
    case AdOffer::Materials: {
      if (shop.Materials->Claimed) return InvalidOperation("Materials already claimed");
      // The counter is looked up before Claimed is set, so an invalid type does not use up the
      // offer.
      int64_t* materials = p.Materials->CountOf(shop.Materials->Type);
      if (!materials) return InvalidMaterial(shop.Materials->Type);
      if (!CanAdd(*materials, shop.Materials->Quantity)) return Overflow();
      shop.Materials->Claimed = true;
      *materials += shop.Materials->Quantity;
      change.Type = shop.Materials->Type;
      change.Quantity = shop.Materials->Quantity;
      break;
    }
    default:
      return Declined("unknown ad offer");
  }
  ProgressTask(p, TaskClaimDaily, 1);
  return change;
}

// Takes no profile because it can only refuse.
RuleResult<Done> Level() {
  return Declined("the level command is not accepted from a client");
}

// Adds a chest's materials. With `openChest` false only the materials change, and the Chests and
// Opened counters stay as they are.
RuleResult<Done> OpenChest(PlayerDataDTO& p, std::string_view type, int64_t quantity, bool openChest) {
  int64_t* materials = p.Materials->CountOf(type);
  if (!materials) return InvalidMaterial(type);
  if (quantity < 0) return Declined("a chest holds no negative amount");
  if (!CanAdd(*materials, quantity) || (openChest && !CanAdd(p.Opened, 1))) return Overflow();
  if (openChest) {
    // Never below zero. The cloud module refuses an opening without a chest before this
    // rule runs; the game's own update still counts the opening, so its screens agree with
    // the chest they just showed until the answer comes back.
    p.Chests = std::max<int64_t>(0, p.Chests - 1);
    p.Opened += 1;
  }
  *materials += quantity;
  return Done{};
}

// A negative count of skips is refused just like zero.
RuleResult<Done> SkipAd(PlayerDataDTO& p) {
  if (p.Balance->SkipAds <= 0) return InvalidOperation("No skips available");
  p.Balance->SkipAds -= 1;
  return Done{};
}

RuleResult<Done> CollectMaterial(PlayerDataDTO& p, std::string_view type, int64_t quantity) {
  int64_t* materials = p.Materials->CountOf(type);
  if (!materials) return InvalidMaterial(type);
  if (quantity < 0) return Declined("a pickup holds no negative amount");
  if (!CanAdd(*materials, quantity)) return Overflow();
  *materials += quantity;
  return Done{};
}

// Only takes the payment; the offers in DailyShop are not touched here. A cost of 0 passes with no
// coins, as long as the balance is not negative.
RuleResult<Done> RotateDailyShop(PlayerDataDTO& p, int64_t coinsCost) {
  if (coinsCost < 0) return Declined("a re-roll has no negative price");
  if (p.Balance->Coins < coinsCost) return Declined("not enough coins");
  p.Balance->Coins -= coinsCost;
  return Done{};
}

// No tier is marked as open: adding power cores is what opens it, since ClaimTier works out the
// reached tier from that balance. TierUnlockPrice computes a matching pair of amounts.
RuleResult<Done> UnlockTier(PlayerDataDTO& p, int64_t extraPowerCores, int64_t coinsCost) {
  if (extraPowerCores < 0 || coinsCost < 0) return Declined("a tier has no negative price");
  BalanceDTO2& b = *p.Balance;
  if (b.Coins < coinsCost) return Declined("not enough coins");
  if (!CanAdd(b.PowerCores, extraPowerCores)) return Overflow();
  b.Coins -= coinsCost;
  b.PowerCores += extraPowerCores;
  return Done{};
}

RuleResult<Done> ClaimTier(PlayerDataDTO& p, int tier, bool premium, std::span<const TierReward> rewards) {
  // Whether the track has that tier at all is the caller's to know: the cloud module checks
  // it against its configuration, the game's screens only offer the tiers they show.
  const int64_t reached =
      std::max<int64_t>(0, p.Balance->PowerCores) / EconomyHelper::BattlePassTierUnlockCost();
  // Reaching is inclusive and tier 0 needs no power cores, so with two full tiers' worth of cores,
  // tiers 0, 1 and 2 can be claimed.
  if (tier < 0 || tier > reached) return Declined("the tier is not reached");
  BattlePassDTO& pass = *p.BattlePass;
  if (premium && !pass.Premium) return Declined("the premium row is locked");
  // A reference, not a copy, so the push_back at the end records the tier in the profile. The rows
  // keep separate lists, so one tier can be claimed once in each.
  std::vector<int32_t>& claimed = premium ? pass.PremiumClaimed : pass.FreeClaimed;
  if (std::find(claimed.begin(), claimed.end(), tier) != claimed.end())
    return InvalidOperation("Tier already claimed");
  // Rewards are added to copies, so an overflow on a later reward discards the earlier ones too.
  // Several rewards of one kind add up in the copy, and each overflow test sees the running total.
  BalanceDTO2 balance = *p.Balance;
  MaterialsDTO materials = *p.Materials;
  for (const auto& reward : rewards) {
    int64_t* target = nullptr;
    if (reward.Type == BattlePassRewardType::Coins) target = &balance.Coins;
    if (reward.Type == BattlePassRewardType::Parts) target = &balance.Parts;
    // The pointer must come from the copied materials; one from the profile would bypass the
    // all-or-nothing update.
    if (reward.Type == BattlePassRewardType::Materials) target = materials.CountOf(reward.MaterialType);
    // A reward of no kind or of an unknown material grants nothing; the tier is still taken.
    if (!target || reward.Amount <= 0) continue;
    if (!CanAdd(*target, reward.Amount)) return Overflow();
    *target += reward.Amount;
  }
  *p.Balance = balance;
  *p.Materials = materials;
  // Recorded only after all rewards fit, so a refused claim can be tried again.
  claimed.push_back(tier);
  return Done{};
}

// BonusClaimed lets the bonus be paid once; a bonus of 0 coins still sets it.
RuleResult<Done> ClaimBonus(PlayerDataDTO& p, int64_t bonusCoins) {
  BattlePassDTO& pass = *p.BattlePass;
  if (pass.BonusClaimed) return InvalidOperation("Bonus already claimed");
  if (bonusCoins < 0) return Declined("a bonus has no negative amount");
  if (!CanAdd(p.Balance->Coins, bonusCoins)) return Overflow();
  pass.BonusClaimed = true;
  p.Balance->Coins += bonusCoins;
  return Done{};
}

namespace {

// Shared by Victory and Defeat. Loot and play progress count either way, while the chest, the next
// level and the victory, hard and boss tasks need a win.
RuleResult<Done> Finish(PlayerDataDTO& p, const FinishedRun& run, bool won) {
  // Replays are allowed: a player at level 5 may finish levels 0 to 5 but not 6. A negative stored
  // level is treated as 0.
  if (run.Level < 0 || run.Level > std::max<int64_t>(0, p.Level))
    return Declined("the level is not reached yet");
  if (!won && run.MaterialChest) return Declined("a lost level drops no chest");
  // The same condition as StageConfig::DropMaterialChest, so the two need to stay in step.
  if (run.MaterialChest && !run.HardStage && !run.BossStage)
    return Declined("the stage drops no material chest");
  if (run.Coins < 0 || run.Parts < 0 || run.PowerCores < 0)
    return Declined("a level yields no negative loot");
  BalanceDTO2& b = *p.Balance;
  if (!CanAdd(b.Coins, run.Coins) || !CanAdd(b.Parts, run.Parts) || !CanAdd(b.PowerCores, run.PowerCores) ||
      !CanAdd(p.Chests, 1))
    return Overflow();
  b.Coins += run.Coins;
  b.Parts += run.Parts;
  b.PowerCores += run.PowerCores;
  if (run.MaterialChest) p.Chests += 1;
  // Only winning the furthest level moves the player on: at level 5, a win on 5 gives 6, while a
  // win on 3 changes nothing.
  if (won && run.Level >= p.Level) p.Level = run.Level + 1;
  ProgressTask(p, TaskPlay, 1);
  if (won) {
    ProgressTask(p, TaskVictory, 1);
    if (run.HardStage) ProgressTask(p, TaskHard, 1);
    if (run.BossStage) ProgressTask(p, TaskBoss, 1);
  }
  // These counters advance after a defeat as well, and ProgressTask ignores those that are zero.
  ProgressTask(p, TaskKill, run.Progress.Kill);
  ProgressTask(p, TaskMissile, run.Progress.Missile);
  ProgressTask(p, TaskShotgun, run.Progress.Shotgun);
  if (run.Progress.Workbench) ProgressTask(p, TaskWorkbench, 1);
  return Done{};
}

}  // namespace

RuleResult<Done> Victory(PlayerDataDTO& p, const FinishedRun& run) {
  return Finish(p, run, true);
}

RuleResult<Done> Defeat(PlayerDataDTO& p, const FinishedRun& run) {
  return Finish(p, run, false);
}

// Pays out a task that has reached its goal, once. A task may carry coins, parts and materials
// together, and a reward of zero or less is skipped.
RuleResult<Done> ClaimTask(PlayerDataDTO& p, std::string_view taskId) {
  if (!p.Tasks->Unlocked) return Declined("daily tasks are locked");
  TaskDTO* task = taskId.empty() ? nullptr : FindUnlockedTask(p, taskId);
  if (!task) return Declined("no such task");
  if (task->Claimed) return InvalidOperation("Task already claimed");
  if (task->Count < task->Goal) return Declined("the task is not complete");
  BalanceDTO2& b = *p.Balance;
  // Null is normal for a task without a material reward and an error only when one is promised.
  // Past the next check, a non-null pointer also serves as the sign that materials are due.
  int64_t* materials = task->RewardMaterials > 0 ? p.Materials->CountOf(task->MaterialType) : nullptr;
  if (task->RewardMaterials > 0 && !materials) return InvalidMaterial(task->MaterialType);
  // All the rewards are tested together before Claimed is set; otherwise an overflow could mark
  // the task as claimed with part of its reward unpaid.
  if ((task->RewardCoins > 0 && !CanAdd(b.Coins, task->RewardCoins)) ||
      (task->RewardParts > 0 && !CanAdd(b.Parts, task->RewardParts)) ||
      (materials && !CanAdd(*materials, task->RewardMaterials)))
    return Overflow();
  task->Claimed = true;
  if (task->RewardCoins > 0) b.Coins += task->RewardCoins;
  if (task->RewardParts > 0) b.Parts += task->RewardParts;
  if (materials) *materials += task->RewardMaterials;
  return Done{};
}

}  // namespace planetbot::rules
