/*
 * Creates player records, keeps their timed offers current and applies commands to the stored
 * profile. Apply sends a command to its handler, which tests the client's values against the
 * configuration or the profile where needed and lets a function in rules make the change. An empty
 * string means it applied, any other text is the refusal. RollOver redraws what has expired and
 * Stamp writes the seconds left, so Stamp comes last. Unlock levels and quotas are not tested here
 * but in CommandLimits.
 */
#include "cloud/CommandProcessor.h"

#include <algorithm>
#include <limits>

#include "rules/catalogue/GearTypeKeys.h"
#include "rules/commands/CommandRules.h"

namespace planetbot::cloud {

namespace {

// The refusal text of a rule, or empty when it applied.
template <class Change>
std::string Outcome(const rules::RuleResult<Change>& result) {
  // The pointer is null when the rule applied. Callers test the text with empty(), so a refusal
  // without text would read as success.
  const rules::Refusal* refusal = rules::RefusalOf(result);
  return refusal ? refusal->Text : std::string();
}

std::vector<std::string> GearKeys() {
  return {GearTypeKeys::All.begin(), GearTypeKeys::All.end()};
}

}  // namespace

std::optional<int> CommandProcessor::ParseLevel(std::string_view text) {
  // At most six digits keep the value below 1000000, so the int cannot overflow.
  if (text.empty() || text.size() > 6) return std::nullopt;
  // Leaves one spelling per level: "0" parses, "00" and "07" do not.
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // For "42": 0 * 10 + 4 is 4, then 4 * 10 + 2 is 42.
    value = value * 10 + (ch - '0');
  }
  return value;
}

int CommandProcessor::TierReached(int64_t powerCores) const {
  // MaxTier() is -1 when there are no tiers, so the handlers refuse an empty track before they ask
  // for the tier reached.
  return rules::TierReached(powerCores, _rules.MaxTier());
}

PlayerRecord CommandProcessor::NewPlayer(std::string playerId, int64_t now, std::mt19937_64& rng) const {
  PlayerRecord record;
  record.PlayerId = std::move(playerId);
  record.Created = now;
  // Both periods count from the player's own sign-up, not from a clock shared by all players.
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
    // A type missing from StartingItems keeps the defaults set above; if a type is listed twice,
    // the last entry wins.
    for (const auto& start : _rules.Config.StartingItems)
      if (start.Type == key) {
        item->Level = start.Level;
        item->Rank = start.Rank;
      }
    p.Inventory.push_back(item);
  }
  p.FrioPackAvailable = true;
  p.TarenPackAvailable = true;
  // The three draws share one generator, so changing their order changes what a fixed seed
  // produces.
  DrawDeals(*p.DailyShop, rng);
  DrawAdOffers(*p.DailyShop, rng);
  DrawTasks(*p.Tasks, rng);
  Stamp(record, now);
  return record;
}

void CommandProcessor::DrawDeals(DailyShopDTO& shop, std::mt19937_64& rng) const {
  std::vector<std::string> types = GearKeys();
  // Taking the front of a shuffled list gives the deals distinct types, which lets ClaimDaily find
  // a deal by its type alone.
  std::shuffle(types.begin(), types.end(), rng);
  shop.Items.clear();
  size_t count = std::min(types.size(), _rules.Config.DailyDeals.size());
  for (size_t i = 0; i < count; ++i) {
    const CloudDealRule& rule = _rules.Config.DailyDeals[i];
    int lo = std::max(1, rule.MinQuantity);
    // The distribution needs lo <= hi. A rule with minimum 5 and maximum 3 becomes 5 to 5, so the
    // quantity is 5, and at 20 per material the deal costs 100.
    int hi = std::max(lo, rule.MaxQuantity);
    auto deal = std::make_shared<DailyMaterialItemDTO>();
    deal->Type = types[i];
    deal->Quantity = std::uniform_int_distribution<int>(lo, hi)(rng);
    deal->Cost = deal->Quantity * std::max(0, rule.CostPerMaterial);
    shop.Items.push_back(deal);
  }
}

void CommandProcessor::DrawAdOffers(DailyShopDTO& shop, std::mt19937_64& rng) const {
  // Fresh objects replace the old offers, so no state of the previous ones carries over.
  shop.Coins = std::make_shared<AdCurrencyItemDTO>();
  shop.Coins->Quantity = _rules.Config.AdCoins;
  shop.Parts = std::make_shared<AdCurrencyItemDTO>();
  shop.Parts->Quantity = _rules.Config.AdParts;
  shop.Materials = std::make_shared<AdMaterialItemDTO>();
  const auto& keys = GearTypeKeys::All;
  // The distribution includes both ends, hence size() - 1 as the last index.
  shop.Materials->Type = keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(rng)];
  shop.Materials->Quantity = _rules.Config.AdMaterials;
}

void CommandProcessor::DrawTasks(TasksDTO& tasks, std::mt19937_64& rng) const {
  std::vector<const CloudTaskRule*> pool;
  for (const auto& rule : _rules.Config.Tasks) pool.push_back(&rule);
  // Shuffles pointers, so the configured rules keep their order, and one rule entry cannot be
  // drawn twice in a period.
  std::shuffle(pool.begin(), pool.end(), rng);
  tasks.Items.clear();
  // A negative TasksPerPeriod is raised to zero before the cast; cast as it is, it would become a
  // huge count and hand out the whole pool.
  size_t count = std::min(pool.size(), static_cast<size_t>(std::max(0, _rules.Config.TasksPerPeriod)));
  const auto& keys = GearTypeKeys::All;
  for (size_t i = 0; i < count; ++i) {
    const CloudTaskRule& rule = *pool[i];
    auto task = std::make_shared<TaskDTO>();
    task->Id = rule.Id;
    task->Goal = std::max(1, rule.Goal);
    task->RewardCoins = std::max(0, rule.RewardCoins);
    task->RewardParts = std::max(0, rule.RewardParts);
    task->RewardMaterials = std::max(0, rule.RewardMaterials);
    // The generator advances only for tasks that pay materials, so the rewards in the
    // configuration also affect later draws of a fixed seed.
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
    // Whole division drops the part period: with a start of 1000, a period of 100 and now at 1250,
    // 250 / 100 * 100 is 200 and the new start is 1200. The offers are redrawn once, however many
    // periods went by.
    record.DailyShopPeriodStart += (now - record.DailyShopPeriodStart) / shopPeriod * shopPeriod;
    DrawDeals(*p.DailyShop, rng);
    DrawAdOffers(*p.DailyShop, rng);
    // The re-roll price is worked out from this counter, so a new period begins at the first price
    // again.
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
  // With a period start of 1200, a period of 100 and now at 1250, 50 seconds remain. Without
  // RollOver first, an expired period would show as 0.
  p.DailyShop->SecondsToRotate = std::max<int64_t>(0, shopEnd - now);
  p.Tasks->SecondsToExpire = std::max<int64_t>(0, tasksEnd - now);
  // Set here as well as in RollOver, since a level gained in between would leave the flag stale.
  p.Tasks->Unlocked = p.Level >= _rules.Config.TasksUnlockLevel;
  // At exactly StarterPackExpires the pack is unavailable and zero seconds remain, so the two
  // fields agree.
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
      return Outcome(rules::Level());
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
  // The switch has no default, so a type value outside its cases ends here.
  return "unknown command type";
}

std::string CommandProcessor::Upgrade(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  return Outcome(rules::Upgrade(p, c.Id, c.Flag));
}

std::string CommandProcessor::MaxUpgrade(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  return Outcome(rules::MaxUpgrade(p, c.Id));
}

std::string CommandProcessor::RankUp(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (!GearTypeKeys::IsKey(c.Id)) return "unknown gear type";
  return Outcome(rules::RankUp(p, c.Id));
}

std::string CommandProcessor::Claim(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  const CloudProduct* product = nullptr;
  // The search does not stop at a match, so of two products with the same id the later one counts.
  for (const auto& candidate : _rules.Config.Products)
    if (candidate.VirtualProductId == c.Id) product = &candidate;
  if (!product || c.Id.empty()) return "unknown product";
  if (c.Param1 != product->Quantity) return "wrong quantity for the product";
  // Flag picks the way to pay: set, the price is 0 and the product must be open to ads; clear, it
  // must have a coin price.
  if (c.Flag && !product->AdRewarded) return "the product is not offered for an ad";
  if (!c.Flag && !product->CoinPriced) return "the product is not sold for coins";
  // The price and the grant are the configured product's, never the client's.
  return Outcome(
      rules::Claim(p, {c.Flag ? 0 : product->Cost, product->Coins, product->Parts, product->SkipAds}));
}

std::string CommandProcessor::ClaimDaily(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (!GearTypeKeys::IsKey(c.Id)) return "unknown gear type";
  // The offer's price and quantity are the ones this server drew and stored.
  for (const auto& deal : p.DailyShop->Items)
    if (deal && deal->Type == c.Id) return Outcome(rules::ClaimDaily(p, c.Id, deal->Cost, deal->Quantity));
  return "no daily offer of that type";
}

std::string CommandProcessor::ClaimAd(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  return Outcome(rules::ClaimAd(p, c.Param1));
}

std::string CommandProcessor::Chest(PlayerDataDTO& p, const BatchCommandDTO& c, BatchState& batch) const {
  // The limits on a chest's loot are the server's: how much one pick holds, that an opening
  // needs a chest held, and that the one pick without an opening is the second offer of the
  // chest just opened.
  if (!GearTypeKeys::IsKey(c.Id)) return "unknown gear type";
  if (c.Param1 < 1 || c.Param1 > _rules.Config.MaxChestPick) return "more materials than a chest allows";
  if (c.Flag && p.Chests <= 0) return "no chest to open";
  if (!c.Flag) {
    if (!batch.SecondPickOpen) return "no chest pick left";
    if (c.Id == batch.FirstPickType) return "the second pick must be another material";
  }
  std::string refused = Outcome(rules::OpenChest(p, c.Id, c.Param1, c.Flag));
  if (!refused.empty()) return refused;
  // Opening with type A sets SecondPickOpen and remembers A. A pick of B without Flag is then
  // allowed and clears both, so a third pick is refused. The state moves only after the rule
  // applied, so a refused second pick leaves the offer open.
  batch.SecondPickOpen = c.Flag;
  batch.FirstPickType = c.Flag ? c.Id : std::string();
  return {};
}

std::string CommandProcessor::SkipAd(PlayerDataDTO& p) const {
  return Outcome(rules::SkipAd(p));
}

std::string CommandProcessor::CollectMaterial(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (!GearTypeKeys::IsKey(c.Id)) return "unknown gear type";
  if (c.Param1 < 1 || c.Param1 > _rules.Config.MaxCollectMaterial)
    return "more materials than a pickup yields";
  return Outcome(rules::CollectMaterial(p, c.Id, c.Param1));
}

std::string CommandProcessor::RotateDailyShop(PlayerDataDTO& p, std::mt19937_64& rng) const {
  // Protects the increment below from overflow, and is tested before the rule runs so that a
  // refusal changes nothing.
  if (p.DailyShop->Rotation == std::numeric_limits<int32_t>::max()) return "the re-roll counter is exhausted";
  std::string refused =
      Outcome(rules::RotateDailyShop(p, rules::DailyShopRotationCost(p.DailyShop->Rotation)));
  if (!refused.empty()) return refused;
  // The new deals are drawn here alone; the counter that prices the next re-roll moves with
  // them, and the game learns both from this answer.
  p.DailyShop->Rotation += 1;
  // DrawAdOffers is left out on purpose of the period: a re-roll replaces the deals, while the ad
  // offers stay until RollOver.
  DrawDeals(*p.DailyShop, rng);
  return {};
}

std::string CommandProcessor::UnlockTier(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (_rules.Tiers.empty()) return "the reward track has no tiers";
  int reached = TierReached(p.Balance->PowerCores);
  // With a last tier of 9 already reached, a request for 10 passes this test and is stopped by the
  // next one.
  if (c.Param1 != reached + 1) return "only the tier after the one reached can be unlocked";
  if (c.Param1 > _rules.MaxTier()) return "the reward track has no such tier";
  const rules::TierPrice price = rules::TierUnlockPrice(p.Balance->PowerCores);
  return Outcome(rules::UnlockTier(p, price.ExtraPowerCores, price.Coins));
}

std::string CommandProcessor::ClaimTier(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  if (_rules.Tiers.empty()) return "the reward track has no tiers";
  int tier = c.Param1;
  // Both bounds have to be tested before the indexing below, because operator[] does not check its
  // range.
  if (tier < 0 || tier > TierReached(p.Balance->PowerCores)) return "the tier is not reached";
  const std::vector<CloudRules::Reward>& rewards =
      c.Flag ? _rules.Tiers[tier].Premium : _rules.Tiers[tier].Free;
  return Outcome(rules::ClaimTier(p, tier, c.Flag, rewards));
}

std::string CommandProcessor::ClaimBonus(PlayerDataDTO& p) const {
  if (_rules.Tiers.empty()) return "the reward track has no tiers";
  if (TierReached(p.Balance->PowerCores) < _rules.MaxTier()) return "the last tier is not reached";
  // The row comes from the stored profile, not from the client.
  return Outcome(
      rules::ClaimBonus(p, p.BattlePass->Premium ? _rules.PremiumBonusCoins : _rules.FreeBonusCoins));
}

std::string CommandProcessor::Finish(PlayerDataDTO& p, const BatchCommandDTO& c, bool won) const {
  std::optional<int> level = ParseLevel(c.Id);
  if (!level) return "the level is not a level number";
  // Together with ParseLevel, which returns no negative number, this keeps the Stages index below
  // in range. With no stages MaxPlayerLevel() is -1 and every level is refused.
  if (*level > _rules.MaxPlayerLevel()) return "the level is out of range";
  const CloudConfig& cfg = _rules.Config;
  // The cap grows with the level: a base of 100 and a growth of 10 give 150 at level 5, so 150
  // coins pass and 151 are refused. Widening before the multiplication keeps the product from
  // overflowing an int.
  int64_t maxCoins = cfg.MaxLevelCoins + int64_t(cfg.LevelCoinsGrowth) * *level;
  int64_t maxParts = cfg.MaxLevelParts + int64_t(cfg.LevelPartsGrowth) * *level;
  if (c.Param1 > maxCoins) return "coins above what the level yields";
  if (c.Param2 > maxParts) return "tech parts above what the level yields";
  if (c.Param3 > cfg.MaxLevelPowerCores) return "power cores above what the level yields";
  // Has to come before the loop and the run below, which both dereference Progress.
  if (!c.Progress) return "the run statistics are missing";
  // The limit holds for each counter by itself, not for their sum: with a limit of 200, three
  // counts of 200 pass.
  for (int32_t count : {c.Progress->Kill, c.Progress->Missile, c.Progress->Shotgun})
    if (count < 0 || count > cfg.MaxLevelKills) return "run statistics out of range";
  // The stage flags come from the campaign, not from the client's report.
  const CloudRules::Stage& stage = _rules.Stages[*level];
  rules::FinishedRun run{*level, c.Param1, c.Param2, c.Param3, c.Flag, *c.Progress, stage.Hard, stage.Boss};
  // A defeat has gone through the same loot caps as a victory; only the rule applied differs.
  return Outcome(won ? rules::Victory(p, run) : rules::Defeat(p, run));
}

std::string CommandProcessor::ClaimTask(PlayerDataDTO& p, const BatchCommandDTO& c) const {
  // The client names only the task; its goal and rewards were stored in the profile by DrawTasks.
  return Outcome(rules::ClaimTask(p, c.Id));
}

}  // namespace planetbot::cloud
