#include "cloud/CommandProcessor.h"

#include <algorithm>
#include <limits>

#include "backend/catalogue/InventoryItem.h"

namespace planetbot::cloud {

namespace {

constexpr int64_t TierUnlockCost = 30;  // power cores per reward-track tier

// Grants are bounded by the rules, but a balance must never wrap even when they are not.
bool CanAdd(int64_t value, int64_t amount) {
  int64_t out;
  return !__builtin_add_overflow(value, amount, &out);
}

InventoryItemDTO* FindItem(PlayerDataDTO& p, std::string_view type) {
  for (auto& item : p.Inventory)
    if (item && item->Type == type) return item.get();
  return nullptr;
}

TaskDTO* FindTask(PlayerDataDTO& p, std::string_view id) {
  for (auto& task : p.Tasks->Items)
    if (task && task->Id == id) return task.get();
  return nullptr;
}

// Mirrors the client's own task progress: only open tasks, never past the goal.
void ProgressTask(PlayerDataDTO& p, std::string_view id, int64_t count) {
  if (!p.Tasks->Unlocked || count <= 0) return;
  TaskDTO* task = FindTask(p, id);
  if (!task || task->Count >= task->Goal) return;
  task->Count = static_cast<int32_t>(std::min<int64_t>(task->Goal, int64_t(task->Count) + count));
}

int64_t CeilDiv(int64_t a, int64_t b) {
  return (a + b - 1) / b;
}

}  // namespace

const std::vector<std::string>& CommandProcessor::GearKeys() {
  static const std::vector<std::string> keys{"ARMOR",  "BLASTER", "BOOTS",     "GLOVES",
                                             "HELMET", "JETPACK", "KNEE_PADS", "SHOULDER_PADS"};
  return keys;
}

bool CommandProcessor::IsGearKey(std::string_view key) {
  const auto& keys = GearKeys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::optional<int> CommandProcessor::ParseLevel(std::string_view text) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return value;
}

int CommandProcessor::TierReached(int64_t powerCores) const {
  return static_cast<int>(
      std::min<int64_t>(std::max<int64_t>(powerCores, 0) / TierUnlockCost, _rules.MaxTier()));
}

PlayerRecord CommandProcessor::NewPlayer(std::string playerId, int64_t now, std::mt19937_64& rng) const {
  PlayerRecord record;
  record.PlayerId = std::move(playerId);
  record.Created = now;
  record.DailyShopPeriodStart = now;
  record.TasksPeriodStart = now;
  record.StarterPackExpires = now + _rules.Config.StarterPackDuration;
  PlayerDataDTO& p = *record.Profile;
  p.Level = 0;
  for (const auto& key : GearKeys()) {
    auto item = std::make_shared<InventoryItemDTO>();
    item->Type = key;
    item->Level = _rules.Config.StartingItemLevel;
    item->Rank = _rules.Config.StartingItemRank;
    for (const auto& start : _rules.Config.StartingItems)
      if (start.Type == key) {
        item->Level = start.Level;
        item->Rank = start.Rank;
      }
    p.Inventory.push_back(item);
  }
  p.FrioPackAvailable = true;
  p.TarenPackAvailable = true;
  DrawDeals(*p.DailyShop, rng);
  DrawAdOffers(*p.DailyShop, rng);
  DrawTasks(*p.Tasks, rng);
  Stamp(record, now);
  return record;
}

void CommandProcessor::DrawDeals(DailyShopDTO& shop, std::mt19937_64& rng) const {
  std::vector<std::string> types = GearKeys();
  std::shuffle(types.begin(), types.end(), rng);
  shop.Items.clear();
  size_t count = std::min(types.size(), _rules.Config.DailyDeals.size());
  for (size_t i = 0; i < count; ++i) {
    const CloudDealRule& rule = _rules.Config.DailyDeals[i];
    int lo = std::max(1, rule.MinQuantity);
    int hi = std::max(lo, rule.MaxQuantity);
    auto deal = std::make_shared<DailyMaterialItemDTO>();
    deal->Type = types[i];
    deal->Quantity = std::uniform_int_distribution<int>(lo, hi)(rng);
    deal->Cost = deal->Quantity * std::max(0, rule.CostPerMaterial);
    shop.Items.push_back(deal);
  }
}

void CommandProcessor::DrawAdOffers(DailyShopDTO& shop, std::mt19937_64& rng) const {
  shop.Coins = std::make_shared<AdCurrencyItemDTO>();
  shop.Coins->Quantity = _rules.Config.AdCoins;
  shop.Parts = std::make_shared<AdCurrencyItemDTO>();
  shop.Parts->Quantity = _rules.Config.AdParts;
  shop.Materials = std::make_shared<AdMaterialItemDTO>();
  const auto& keys = GearKeys();
  shop.Materials->Type = keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(rng)];
  shop.Materials->Quantity = _rules.Config.AdMaterials;
}

void CommandProcessor::DrawTasks(TasksDTO& tasks, std::mt19937_64& rng) const {
  std::vector<const CloudTaskRule*> pool;
  for (const auto& rule : _rules.Config.Tasks) pool.push_back(&rule);
  std::shuffle(pool.begin(), pool.end(), rng);
  tasks.Items.clear();
  size_t count = std::min(pool.size(), static_cast<size_t>(std::max(0, _rules.Config.TasksPerPeriod)));
  const auto& keys = GearKeys();
  for (size_t i = 0; i < count; ++i) {
    const CloudTaskRule& rule = *pool[i];
    auto task = std::make_shared<TaskDTO>();
    task->Id = rule.Id;
    task->Goal = std::max(1, rule.Goal);
    task->RewardCoins = std::max(0, rule.RewardCoins);
    task->RewardParts = std::max(0, rule.RewardParts);
    task->RewardMaterials = std::max(0, rule.RewardMaterials);
    if (task->RewardMaterials > 0)
      task->MaterialType = keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(rng)];
    tasks.Items.push_back(task);
  }
}

void CommandProcessor::RollOver(PlayerRecord& record, int64_t now, std::mt19937_64& rng) const {
  PlayerDataDTO& p = *record.Profile;
  // Periods advance in whole steps from their first start, so a player who comes back after
  // days lands in the period that holds `now`, not one that starts at the request.
  int64_t shopPeriod = std::max<int64_t>(1, _rules.Config.DailyShopPeriod);
  if (now >= record.DailyShopPeriodStart + shopPeriod) {
    record.DailyShopPeriodStart += (now - record.DailyShopPeriodStart) / shopPeriod * shopPeriod;
    DrawDeals(*p.DailyShop, rng);
    DrawAdOffers(*p.DailyShop, rng);
    p.DailyShop->Rotation = 0;
  }
  int64_t tasksPeriod = std::max<int64_t>(1, _rules.Config.TasksPeriod);
  if (now >= record.TasksPeriodStart + tasksPeriod) {
    record.TasksPeriodStart += (now - record.TasksPeriodStart) / tasksPeriod * tasksPeriod;
    DrawTasks(*p.Tasks, rng);
  }
  p.Tasks->Unlocked = p.Level >= _rules.Config.TasksUnlockLevel;
}

void CommandProcessor::Stamp(PlayerRecord& record, int64_t now) const {
  PlayerDataDTO& p = *record.Profile;
  int64_t shopEnd = record.DailyShopPeriodStart + std::max<int64_t>(1, _rules.Config.DailyShopPeriod);
  int64_t tasksEnd = record.TasksPeriodStart + std::max<int64_t>(1, _rules.Config.TasksPeriod);
  p.DailyShop->SecondsToRotate = std::max<int64_t>(0, shopEnd - now);
  p.Tasks->SecondsToExpire = std::max<int64_t>(0, tasksEnd - now);
  p.Tasks->Unlocked = p.Level >= _rules.Config.TasksUnlockLevel;
  p.StarterPack->Available = now < record.StarterPackExpires;
  p.StarterPack->SecondsToExpire = std::max<int64_t>(0, record.StarterPackExpires - now);
}

std::string CommandProcessor::Apply(PlayerRecord& record, const BatchCommandDTO& c, BatchState& batch,
                                    std::mt19937_64& rng) const {
  PlayerDataDTO& p = *record.Profile;
  switch (c.Type) {
    case BatchCommandType::UPGRADE:
      return Upgrade(p, c);
    case BatchCommandType::MAX_UPGRADE:
      return MaxUpgrade(p, c);
    case BatchCommandType::RANK_UP:
      return RankUp(p, c);
    case BatchCommandType::CLAIM:
      return Claim(p, c);
    case BatchCommandType::CLAIM_DAILY:
      return ClaimDaily(p, c);
    case BatchCommandType::CLAIM_AD:
      return ClaimAd(p, c);
    case BatchCommandType::LEVEL:
      return "the level command is not accepted from a client";
    case BatchCommandType::CHEST:
      return Chest(p, c, batch);
    case BatchCommandType::SKIP_AD:
      return SkipAd(p);
    case BatchCommandType::COLLECT_MATERIAL:
      return CollectMaterial(p, c);
    case BatchCommandType::ROTATE_DAILY_SHOP:
      return RotateDailyShop(p, rng);
    case BatchCommandType::UNLOCK_TIER:
      return UnlockTier(p, c);
    case BatchCommandType::CLAIM_TIER:
      return ClaimTier(p, c);
    case BatchCommandType::CLAIM_BONUS:
      return ClaimBonus(p);
    case BatchCommandType::VICTORY:
      return Finish(p, c, true);
    case BatchCommandType::DEFEAT:
      return Finish(p, c, false);
    case BatchCommandType::CLAIM_TASK:
      return ClaimTask(p, c);
  }
  return "unknown command type";
}

std::string CommandProcessor::Upgrade(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (!IsGearKey(c.Id)) return "unknown gear type";
  InventoryItemDTO* item = FindItem(p, c.Id);
  if (!item) return "the player holds no such item";
  if (item->Level < 0 || item->Level >= InventoryItem::GetMaxLevel(item->Rank))
    return "the item is at the highest level of its rank";
  BalanceDTO2& b = *p.Balance;
  int64_t cost = InventoryItem::GetUpgradeCost(item->Level);
  if (b.Parts >= cost) {
    // Paying with coins is only for the parts missing; with enough parts it costs no coins.
    b.Parts -= cost;
  } else {
    if (!c.Flag) return "not enough tech parts";
    int64_t coins = CeilDiv(7 * (cost - std::max<int64_t>(0, b.Parts)), 100);
    if (b.Coins < coins) return "not enough coins";
    b.Coins -= coins;
    b.Parts = 0;
  }
  item->Level += 1;
  ProgressTask(p, "upgrade", 1);
  return {};
}

std::string CommandProcessor::MaxUpgrade(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (!IsGearKey(c.Id)) return "unknown gear type";
  InventoryItemDTO* item = FindItem(p, c.Id);
  if (!item) return "the player holds no such item";
  if (item->Level < 0) return "the item has no valid level";
  int64_t cost = 0;
  int levels = 0;
  if (!InventoryItem::CalculateMaxUpgrade(p.Balance->Parts, item->Level, item->Rank, cost, levels))
    return "no upgrade is affordable";
  p.Balance->Parts -= cost;
  item->Level += levels;
  ProgressTask(p, "upgrade", levels);
  return {};
}

std::string CommandProcessor::RankUp(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (!IsGearKey(c.Id)) return "unknown gear type";
  InventoryItemDTO* item = FindItem(p, c.Id);
  if (!item) return "the player holds no such item";
  if (item->Rank < 0 || item->Rank >= InventoryItem::MaxRank) return "the item is at the highest rank";
  int64_t cost = InventoryItem::GetRankUpCost(item->Rank);
  int64_t* materials = p.Materials->CountOf(c.Id);
  if (*materials < cost) return "not enough materials";
  *materials -= cost;
  int oldRank = item->Rank;
  item->Rank += 1;
  if (oldRank > 0) ProgressTask(p, "rankup", 1);
  return {};
}

std::string CommandProcessor::Claim(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  const CloudProduct* product = nullptr;
  for (const auto& candidate : _rules.Config.Products)
    if (candidate.VirtualProductId == c.Id) product = &candidate;
  if (!product || c.Id.empty()) return "unknown product";
  if (c.Param1 != product->Quantity) return "wrong quantity for the product";
  BalanceDTO2& b = *p.Balance;
  int64_t cost = 0;
  if (c.Flag) {
    if (!product->AdRewarded) return "the product is not offered for an ad";
  } else {
    if (!product->CoinPriced) return "the product is not sold for coins";
    cost = product->Cost;
    if (b.Coins < cost) return "not enough coins";
  }
  if (!CanAdd(b.Coins - cost, product->Coins) || !CanAdd(b.Parts, product->Parts) ||
      !CanAdd(b.SkipAds, product->SkipAds))
    return "the balance would overflow";
  b.Coins = b.Coins - cost + product->Coins;
  b.Parts += product->Parts;
  b.SkipAds += product->SkipAds;
  return {};
}

std::string CommandProcessor::ClaimDaily(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (!IsGearKey(c.Id)) return "unknown gear type";
  DailyMaterialItemDTO* deal = nullptr;
  for (auto& candidate : p.DailyShop->Items)
    if (candidate && candidate->Type == c.Id) {
      deal = candidate.get();
      break;
    }
  if (!deal) return "no daily offer of that type";
  if (deal->Claimed) return "the daily offer is already claimed";
  if (p.Balance->Coins < deal->Cost) return "not enough coins";
  int64_t* materials = p.Materials->CountOf(c.Id);
  if (!CanAdd(*materials, deal->Quantity)) return "the balance would overflow";
  deal->Claimed = true;
  p.Balance->Coins -= deal->Cost;
  *materials += deal->Quantity;
  ProgressTask(p, "claimdaily", 1);
  return {};
}

std::string CommandProcessor::ClaimAd(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  DailyShopDTO& shop = *p.DailyShop;
  BalanceDTO2& b = *p.Balance;
  switch (c.Param1) {
    case 0:
      if (shop.Coins->Claimed) return "Coins already claimed";
      if (!CanAdd(b.Coins, shop.Coins->Quantity)) return "the balance would overflow";
      shop.Coins->Claimed = true;
      b.Coins += shop.Coins->Quantity;
      break;
    case 1:
      if (shop.Parts->Claimed) return "Parts already claimed";
      if (!CanAdd(b.Parts, shop.Parts->Quantity)) return "the balance would overflow";
      shop.Parts->Claimed = true;
      b.Parts += shop.Parts->Quantity;
      break;
    case 2: {
      if (shop.Materials->Claimed) return "Materials already claimed";
      int64_t* materials = p.Materials->CountOf(shop.Materials->Type);
      if (!materials) return "the materials offer has no gear type";
      if (!CanAdd(*materials, shop.Materials->Quantity)) return "the balance would overflow";
      shop.Materials->Claimed = true;
      *materials += shop.Materials->Quantity;
      break;
    }
    default:
      return "unknown ad offer";
  }
  ProgressTask(p, "claimdaily", 1);
  return {};
}

std::string CommandProcessor::Chest(PlayerDataDTO& p, const BatchCommandDTO& c, BatchState& batch) const {
  if (!IsGearKey(c.Id)) return "unknown gear type";
  if (c.Param1 < 1 || c.Param1 > _rules.Config.MaxChestPick) return "more materials than a chest allows";
  int64_t* materials = p.Materials->CountOf(c.Id);
  if (!CanAdd(*materials, c.Param1)) return "the balance would overflow";
  if (c.Flag) {
    if (p.Chests <= 0) return "no chest to open";
    p.Chests -= 1;
    p.Opened += 1;
    batch.SecondPickOpen = true;
    batch.FirstPickType = c.Id;
  } else {
    // The only pick that uses no chest is the second offer of the chest just opened.
    if (!batch.SecondPickOpen) return "no chest pick left";
    if (c.Id == batch.FirstPickType) return "the second pick must be another material";
    batch.SecondPickOpen = false;
  }
  *materials += c.Param1;
  return {};
}

std::string CommandProcessor::SkipAd(PlayerDataDTO& p) const {
  if (p.Balance->SkipAds <= 0) return "No skips available";
  p.Balance->SkipAds -= 1;
  return {};
}

std::string CommandProcessor::CollectMaterial(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (!IsGearKey(c.Id)) return "unknown gear type";
  if (c.Param1 < 1 || c.Param1 > _rules.Config.MaxCollectMaterial)
    return "more materials than a pickup yields";
  int64_t* materials = p.Materials->CountOf(c.Id);
  if (!CanAdd(*materials, c.Param1)) return "the balance would overflow";
  *materials += c.Param1;
  return {};
}

std::string CommandProcessor::RotateDailyShop(PlayerDataDTO& p, std::mt19937_64& rng) const {
  int64_t cost = 25 * int64_t(p.DailyShop->Rotation) + 50;
  if (p.Balance->Coins < cost) return "not enough coins";
  if (p.DailyShop->Rotation == std::numeric_limits<int32_t>::max()) return "the re-roll counter is exhausted";
  p.Balance->Coins -= cost;
  p.DailyShop->Rotation += 1;
  DrawDeals(*p.DailyShop, rng);
  return {};
}

std::string CommandProcessor::UnlockTier(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (_rules.Tiers.empty()) return "the reward track has no tiers";
  BalanceDTO2& b = *p.Balance;
  int reached = TierReached(b.PowerCores);
  if (c.Param1 != reached + 1) return "only the tier after the one reached can be unlocked";
  if (c.Param1 > _rules.MaxTier()) return "the reward track has no such tier";
  int64_t extra = TierUnlockCost - std::max<int64_t>(0, b.PowerCores) % TierUnlockCost;
  int64_t cost = CeilDiv(extra * 5, 2);
  if (b.Coins < cost) return "not enough coins";
  b.Coins -= cost;
  b.PowerCores = std::max<int64_t>(0, b.PowerCores) + extra;
  return {};
}

std::string CommandProcessor::ClaimTier(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (_rules.Tiers.empty()) return "the reward track has no tiers";
  int tier = c.Param1;
  if (tier < 0 || tier > TierReached(p.Balance->PowerCores)) return "the tier is not reached";
  BattlePassDTO& pass = *p.BattlePass;
  if (c.Flag && !pass.Premium) return "the premium row is locked";
  std::vector<int32_t>& claimed = c.Flag ? pass.PremiumClaimed : pass.FreeClaimed;
  if (std::find(claimed.begin(), claimed.end(), tier) != claimed.end()) return "the tier is already claimed";
  const std::vector<CloudRules::Reward>& rewards =
      c.Flag ? _rules.Tiers[tier].Premium : _rules.Tiers[tier].Free;
  BalanceDTO2 balance = *p.Balance;
  MaterialsDTO materials = *p.Materials;
  for (const auto& reward : rewards) {
    int64_t* target = nullptr;
    if (reward.Type == 1) target = &balance.Coins;
    if (reward.Type == 2) target = &balance.Parts;
    if (reward.Type == 3) target = materials.CountOf(reward.MaterialType);
    if (!target || reward.Amount <= 0) continue;
    if (!CanAdd(*target, reward.Amount)) return "the balance would overflow";
    *target += reward.Amount;
  }
  *p.Balance = balance;
  *p.Materials = materials;
  claimed.push_back(tier);
  return {};
}

std::string CommandProcessor::ClaimBonus(PlayerDataDTO& p) const {
  if (_rules.Tiers.empty()) return "the reward track has no tiers";
  if (TierReached(p.Balance->PowerCores) < _rules.MaxTier()) return "the last tier is not reached";
  BattlePassDTO& pass = *p.BattlePass;
  if (pass.BonusClaimed) return "the bonus is already claimed";
  int64_t coins = pass.Premium ? _rules.PremiumBonusCoins : _rules.FreeBonusCoins;
  if (!CanAdd(p.Balance->Coins, coins)) return "the balance would overflow";
  pass.BonusClaimed = true;
  p.Balance->Coins += coins;
  return {};
}

std::string CommandProcessor::Finish(PlayerDataDTO& p, const BatchCommandDTO& c, bool won) const {
  std::optional<int> level = ParseLevel(c.Id);
  if (!level) return "the level is not a level number";
  if (*level > _rules.MaxPlayerLevel()) return "the level is out of range";
  if (*level > std::max<int64_t>(0, p.Level)) return "the level is not reached yet";
  if (!won && c.Flag) return "a lost level drops no chest";
  const CloudConfig& cfg = _rules.Config;
  int64_t maxCoins = cfg.MaxLevelCoins + int64_t(cfg.LevelCoinsGrowth) * *level;
  int64_t maxParts = cfg.MaxLevelParts + int64_t(cfg.LevelPartsGrowth) * *level;
  if (c.Param1 < 0 || c.Param1 > maxCoins) return "coins above what the level yields";
  if (c.Param2 < 0 || c.Param2 > maxParts) return "tech parts above what the level yields";
  if (c.Param3 < 0 || c.Param3 > cfg.MaxLevelPowerCores) return "power cores above what the level yields";
  if (!c.Progress) return "the run statistics are missing";
  const TaskProgressDTO& run = *c.Progress;
  for (int32_t count : {run.Kill, run.Missile, run.Shotgun})
    if (count < 0 || count > cfg.MaxLevelKills) return "run statistics out of range";
  const CloudRules::Stage& stage = _rules.Stages[*level];
  if (c.Flag && !stage.DropMaterialChest()) return "the stage drops no material chest";
  BalanceDTO2& b = *p.Balance;
  if (!CanAdd(b.Coins, c.Param1) || !CanAdd(b.Parts, c.Param2) || !CanAdd(b.PowerCores, c.Param3) ||
      !CanAdd(p.Chests, 1))
    return "the balance would overflow";
  b.Coins += c.Param1;
  b.Parts += c.Param2;
  b.PowerCores += c.Param3;
  if (c.Flag) p.Chests += 1;
  if (won && *level >= p.Level) p.Level = *level + 1;
  // The stage flags come from the campaign, not from the client's report.
  ProgressTask(p, "play", 1);
  if (won) {
    ProgressTask(p, "victory", 1);
    if (stage.Hard) ProgressTask(p, "hard", 1);
    if (stage.Boss) ProgressTask(p, "boss", 1);
  }
  ProgressTask(p, "kill", run.Kill);
  ProgressTask(p, "missile", run.Missile);
  ProgressTask(p, "shotgun", run.Shotgun);
  if (run.Workbench) ProgressTask(p, "workbench", 1);
  return {};
}

std::string CommandProcessor::ClaimTask(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (!p.Tasks->Unlocked) return "daily tasks are locked";
  TaskDTO* task = c.Id.empty() ? nullptr : FindTask(p, c.Id);
  if (!task) return "no such task";
  if (task->Claimed) return "the task is already claimed";
  if (task->Count < task->Goal) return "the task is not complete";
  BalanceDTO2& b = *p.Balance;
  int64_t* materials = task->RewardMaterials > 0 ? p.Materials->CountOf(task->MaterialType) : nullptr;
  if (task->RewardMaterials > 0 && !materials) return "the task rewards no valid material";
  if (!CanAdd(b.Coins, task->RewardCoins) || !CanAdd(b.Parts, task->RewardParts) ||
      (materials && !CanAdd(*materials, task->RewardMaterials)))
    return "the balance would overflow";
  task->Claimed = true;
  if (task->RewardCoins > 0) b.Coins += task->RewardCoins;
  if (task->RewardParts > 0) b.Parts += task->RewardParts;
  if (materials) *materials += task->RewardMaterials;
  return {};
}

}  // namespace planetbot::cloud
