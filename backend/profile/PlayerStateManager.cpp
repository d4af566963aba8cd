/*
 * Holds the cached player profile, answers queries from it and applies the player's actions to it
 * locally, without waiting for the server. `UpdateData` installs a complete profile and restarts
 * the stopwatch that the countdowns are measured against. The `Find...` queries report a missing
 * profile by returning false. Most `Local...` updates hand the profile to a function of `rules`,
 * pass its result through `Settle` and raise `OnDataUpdated` if a change came back. Until a first
 * profile is installed, the updates do nothing.
 */
#include "backend/profile/PlayerStateManager.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "rules/economy/EconomyHelper.h"
#include "rules/products/PaidProductRules.h"
#include "rules/profile/SaturatingMath.h"

namespace planetbot {

// Static, so listeners can subscribe without reaching for the instance.
pb::Event<> PlayerStateManager::OnDataUpdated;

PlayerStateManager::PlayerStateManager() = default;

PlayerStateManager& PlayerStateManager::Instance() {
  static PlayerStateManager instance;
  return instance;
}

// Accepts a profile only if the records that the queries dereference without a test are all
// present. The checks come before the swap, so a refused profile leaves the previous one in force
// and raises no event.
void PlayerStateManager::UpdateData(std::shared_ptr<PlayerDataDTO> data) {
  if (!data) throw pb::ArgumentError("Cannot install a null profile.");
  const PlayerDataDTO& d = *data;
  // The order matters: `DailyShop` is tested before its offers are reached through it.
  bool complete = d.Balance && d.Materials && d.DailyShop && d.DailyShop->Coins && d.DailyShop->Parts &&
                  d.DailyShop->Materials && d.StarterPack && d.BattlePass && d.Tasks;
  complete = complete && std::none_of(d.Inventory.begin(), d.Inventory.end(), [](auto& p) { return !p; });
  // `complete &&` is more than bookkeeping: it stops the evaluation before a null `DailyShop`
  // would be dereferenced. The check of the tasks below relies on it in the same way.
  complete = complete &&
             std::none_of(d.DailyShop->Items.begin(), d.DailyShop->Items.end(), [](auto& p) { return !p; });
  complete =
      complete && std::none_of(d.Tasks->Items.begin(), d.Tasks->Items.end(), [](auto& p) { return !p; });
  if (!complete) throw pb::ArgumentError("Cannot install a profile that misses one of its records.");
  _playerData = std::move(data);
  // Restarted before the event, because listeners may read a countdown at once and would otherwise
  // subtract the age of the previous profile from the new numbers.
  _stopwatch.Restart();
  OnDataUpdated.Raise();
}

// What is left of a countdown that stood at `seconds` when the profile was installed: 3600 read
// 600 seconds later gives 3000. The result drops below zero once the countdown has run out, unless
// the caller clamps it.
pb::Seconds PlayerStateManager::Remaining(int64_t seconds) const {
  return pb::Seconds(static_cast<double>(seconds)) - _stopwatch.ElapsedTime();
}

// ---- queries ----

bool PlayerStateManager::FindPlayerBalance(int64_t& coins, int64_t& parts, int64_t& skipAds,
                                           int64_t& powerCores) const {
  // Cleared first, so a caller that ignores the return value reads zeros and not its own old
  // values.
  coins = parts = skipAds = powerCores = 0;
  if (!_playerData) return false;
  const BalanceDTO2& b = *_playerData->Balance;
  coins = b.Coins;
  parts = b.Parts;
  skipAds = b.SkipAds;
  powerCores = b.PowerCores;
  return true;
}

bool PlayerStateManager::FindPlayerLevel(int64_t& level) const {
  level = _playerData ? _playerData->Level : 0;
  return _playerData != nullptr;
}

bool PlayerStateManager::FindPlayerSkipAllAds(bool& skipAllAds) const {
  skipAllAds = _playerData && _playerData->SkipAllAds;
  return _playerData != nullptr;
}

bool PlayerStateManager::FindPlayerChests(int64_t& chests) const {
  chests = _playerData ? _playerData->Chests : 0;
  return _playerData != nullptr;
}

bool PlayerStateManager::FindOpenedChests(int64_t& openedChests) const {
  openedChests = _playerData ? _playerData->Opened : 0;
  return _playerData != nullptr;
}

bool PlayerStateManager::FindMaterials(const std::string& type, int64_t& amount) const {
  amount = 0;
  if (!_playerData) return false;
  // The cast selects the const overload of `CountOf`, which keeps this query from handing out a
  // writable counter.
  const int64_t* count = static_cast<const MaterialsDTO&>(*_playerData->Materials).CountOf(type);
  // False therefore has two meanings here: no profile, or a key that is no gear type. The amount
  // is 0 in both cases.
  if (!count) return false;
  amount = *count;
  return true;
}

bool PlayerStateManager::FindInventoryItem(const std::string& type,
                                           std::shared_ptr<const InventoryItemDTO>& item) const {
  item.reset();
  if (!_playerData) return false;
  for (const auto& entry : _playerData->Inventory) {
    if (entry->Type == type) {
      // Shares ownership of the entry instead of copying it, so the caller's pointer stays valid
      // even after `UpdateData` has replaced the profile.
      item = entry;
      return true;
    }
  }
  return false;
}

bool PlayerStateManager::FindBattlePass(std::shared_ptr<const BattlePassDTO>& battlePass) const {
  battlePass = _playerData ? _playerData->BattlePass : nullptr;
  return _playerData != nullptr;
}

// Both packs read as unavailable while there is no profile, so the flags alone cannot tell a
// missing profile from packs that are not on offer; the return value does.
bool PlayerStateManager::FindChapterPacks(bool& frioPackAvailable, bool& tarenPackAvailable) const {
  frioPackAvailable = _playerData && _playerData->FrioPackAvailable;
  tarenPackAvailable = _playerData && _playerData->TarenPackAvailable;
  return _playerData != nullptr;
}

bool PlayerStateManager::FindPartsCostInCoins(int64_t parts, int64_t& coinsCost) const {
  // The price depends on `parts` alone. The profile is required all the same, and without one the
  // cost is 0 and the answer false.
  coinsCost = _playerData ? EconomyHelper::GetPartsCostInCoins(parts) : 0;
  return _playerData != nullptr;
}

bool PlayerStateManager::FindDailyShopItem(int index,
                                           std::shared_ptr<const DailyMaterialItemDTO>& item) const {
  // A negative index is a caller's mistake and throws, even when no profile is installed. An index
  // past the end is an ordinary miss: with three items, index 3 returns false and leaves `item`
  // null.
  if (index < 0) throw pb::ArgumentError("Invalid index argument");
  item.reset();
  if (!_playerData) return false;
  const auto& items = _playerData->DailyShop->Items;
  if (static_cast<size_t>(index) >= items.size()) return false;
  item = items[index];
  return true;
}

bool PlayerStateManager::FindDailyShopRotation(int& rotation) const {
  // -1 marks the missing profile.
  rotation = _playerData ? _playerData->DailyShop->Rotation : -1;
  return _playerData != nullptr;
}

bool PlayerStateManager::FindDailyShopRotationDate(pb::Seconds& remainingTime) const {
  remainingTime = pb::Seconds(0);
  if (!_playerData) return false;
  // Clamped, since the profile can outlive its rotation: with 60 seconds to go, a read after 90
  // seconds gives 0 and not -30.
  remainingTime = std::max(pb::Seconds(0), Remaining(_playerData->DailyShop->SecondsToRotate));
  return true;
}

bool PlayerStateManager::FindAdShopCoins(std::shared_ptr<const AdCurrencyItemDTO>& item) const {
  item = _playerData ? _playerData->DailyShop->Coins : nullptr;
  return _playerData != nullptr;
}

bool PlayerStateManager::FindAdShopParts(std::shared_ptr<const AdCurrencyItemDTO>& item) const {
  item = _playerData ? _playerData->DailyShop->Parts : nullptr;
  return _playerData != nullptr;
}

bool PlayerStateManager::FindAdShopMaterials(std::shared_ptr<const AdMaterialItemDTO>& item) const {
  item = _playerData ? _playerData->DailyShop->Materials : nullptr;
  return _playerData != nullptr;
}

// The return value only says that a profile exists; whether the pack can be bought is in
// `available`.
bool PlayerStateManager::FindStarterPack(bool& available, pb::Seconds& remainingTime) const {
  available = false;
  remainingTime = pb::Seconds(0);
  if (!_playerData) return false;
  const StarterPackDTO& pack = *_playerData->StarterPack;
  if (pack.Available) {
    const pb::Seconds left = Remaining(pack.SecondsToExpire);
    // The pack expires locally, without waiting for a new profile. With 100 seconds to go, a read
    // after exactly 100 seconds finds 0 left and reports it as unavailable.
    if (left > pb::Seconds(0)) {
      available = true;
      remainingTime = left;
    }
  }
  return true;
}

bool PlayerStateManager::FindTasks(bool& unlocked, pb::Seconds& remainingTime) const {
  unlocked = false;
  remainingTime = pb::Seconds(0);
  if (!_playerData) return false;
  // Locked tasks leave the time at zero but still return true, so callers have to test `unlocked`
  // before they use the time.
  if (_playerData->Tasks->Unlocked) {
    unlocked = true;
    remainingTime = Remaining(_playerData->Tasks->SecondsToExpire);
  }
  return true;
}

bool PlayerStateManager::FindTaskItems(
    bool& unlocked, std::optional<std::vector<std::shared_ptr<const TaskDTO>>>& items) const {
  unlocked = false;
  items.reset();
  if (!_playerData) return false;
  unlocked = _playerData->Tasks->Unlocked;
  // Locked tasks leave `items` without a value, while unlocked tasks with no entries give an empty
  // list. The new vector holds pointers to the cached tasks, not copies of them.
  if (unlocked) items.emplace(_playerData->Tasks->Items.begin(), _playerData->Tasks->Items.end());
  return true;
}

bool PlayerStateManager::FindTaskItem(const std::string& taskId, std::shared_ptr<const TaskDTO>& item) const {
  item.reset();
  // Locked tasks are hidden: asking for one by its id fails just as it does for an unknown id or
  // without a profile.
  if (!_playerData || !_playerData->Tasks->Unlocked) return false;
  for (const auto& task : _playerData->Tasks->Items) {
    if (task->Id == taskId) {
      item = task;
      return true;
    }
  }
  return false;
}

// ---- material and task helpers ----

void PlayerStateManager::IncrementPlayerMaterials(const std::string& type, int64_t amount) {
  if (!_playerData) return;
  int64_t* count = _playerData->Materials->CountOf(type);
  // An unknown key is logged and skipped here, whereas `DecrementMaterials` throws for it.
  if (!count) {
    pb::Log::Error("Invalid item type: " + type);
    return;
  }
  AddTo(*count, amount);
}

void PlayerStateManager::DecrementMaterials(const std::string& type, int64_t cost) {
  if (!_playerData) return;
  int64_t* count = _playerData->Materials->CountOf(type);
  if (!count) throw pb::ArgumentError("Invalid item type");
  SubtractFrom(*count, cost);
}

void PlayerStateManager::LocalProgressTask(const std::string& id, int count) {
  if (!_playerData) return;
  // Raises no `OnDataUpdated`, so a listener that relies on the event sees this progress only when
  // something else raises it.
  rules::ProgressTask(*_playerData, id, count);
}

// Sorts a rule's result into what the updates act on. A change is returned to the caller. An
// invalid operation or argument throws, so the caller never gets to its event. The other refusals
// give an empty optional, on which callers leave without raising the event: an invalid material is
// logged first, a declined action passes silently.
template <class Change>
std::optional<Change> PlayerStateManager::Settle(const rules::RuleResult<Change>& result) {
  if (const Change* change = rules::ChangeOf(result)) return *change;
  // Dereferenced without a test, which relies on a result without a change holding a refusal.
  const rules::Refusal& refusal = *rules::RefusalOf(result);
  switch (refusal.Kind) {
    case rules::RefusalKind::InvalidOperation:
      throw pb::InvalidOperationError(refusal.Text);
    case rules::RefusalKind::InvalidArgument:
      throw pb::ArgumentError(refusal.Text);
    case rules::RefusalKind::InvalidMaterial:
      pb::Log::Error(refusal.Text);
      break;
    case rules::RefusalKind::Declined:
      break;
  }
  return std::nullopt;
}

// ---- local updates ----

void PlayerStateManager::LocalUpgrade(const std::string& type, bool payWithCoins, int& oldLevel,
                                      int& newLevel) {
  // Set before the rule runs, so -1 is what the caller finds without a profile, after a refusal
  // and also when `Settle` throws.
  oldLevel = newLevel = -1;
  if (!_playerData) return;
  const std::optional<rules::LevelChange> change = Settle(rules::Upgrade(*_playerData, type, payWithCoins));
  if (!change) return;
  oldLevel = change->OldLevel;
  newLevel = change->NewLevel;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalMaxUpgrade(const std::string& type, int& oldLevel, int& newLevel) {
  oldLevel = newLevel = -1;
  if (!_playerData) return;
  const std::optional<rules::LevelChange> change = Settle(rules::MaxUpgrade(*_playerData, type));
  if (!change) return;
  // Both levels come from the rule's own change, so the caller can show the whole step without
  // reading the inventory before and after.
  oldLevel = change->OldLevel;
  newLevel = change->NewLevel;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalRankUp(const std::string& type, int& oldRank, int& newRank) {
  // The same convention as for the levels: -1 in both means that no rank was gained.
  oldRank = newRank = -1;
  if (!_playerData) return;
  const std::optional<rules::RankChange> change = Settle(rules::RankUp(*_playerData, type));
  if (!change) return;
  oldRank = change->OldRank;
  newRank = change->NewRank;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalOpenChest(const std::string& type, int quantity, bool openChest) {
  if (!_playerData) return;
  // Differs from the server by design: an opening with no chest held keeps the count at zero
  // and is still counted here, while the server refuses it. How much one pick may hold is the
  // server's limit too.
  if (!Settle(rules::OpenChest(*_playerData, type, quantity, openChest))) return;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalPurchaseMaterials(const std::string& type, int coinsCost, int quantity) {
  if (!_playerData) return;
  // The price and quantity are the offer's, as the screen read them from this profile; the
  // server uses the ones it stored, which are the same until the next sync.
  if (!Settle(rules::ClaimDaily(*_playerData, type, coinsCost, quantity))) return;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalClaimAdCoins(int& quantity) {
  quantity = -1;
  if (!_playerData) return;
  // The three ad claims share one rule and differ only in the offer they name. What is granted
  // comes back in the change, since the caller does not pass an amount.
  const std::optional<rules::AdClaimChange> change =
      Settle(rules::ClaimAd(*_playerData, static_cast<int>(rules::AdOffer::Coins)));
  if (!change) return;
  quantity = change->Quantity;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalClaimAdParts(int& quantity) {
  quantity = -1;
  if (!_playerData) return;
  const std::optional<rules::AdClaimChange> change =
      Settle(rules::ClaimAd(*_playerData, static_cast<int>(rules::AdOffer::Parts)));
  if (!change) return;
  quantity = change->Quantity;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalClaimAdMaterials(std::string& type, int& quantity) {
  // Cleared together with the quantity, so a refused claim cannot leave the type of an earlier one
  // in the caller's string.
  type.clear();
  quantity = -1;
  if (!_playerData) return;
  const std::optional<rules::AdClaimChange> change =
      Settle(rules::ClaimAd(*_playerData, static_cast<int>(rules::AdOffer::Materials)));
  if (!change) return;
  type = change->Type;
  quantity = change->Quantity;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalSkipAd() {
  if (!_playerData) return;
  if (!Settle(rules::SkipAd(*_playerData))) return;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalCollectMaterial(const std::string& type, int quantity) {
  if (!_playerData) return;
  // How much one pickup may hold is the server's limit.
  if (!Settle(rules::CollectMaterial(*_playerData, type, quantity))) return;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalRotateDailyShop(int coinsCost) {
  if (!_playerData) return;
  // Differs from the server by design: only the price is paid here. The new deals and the
  // re-roll counter that prices the next re-roll come from the server's draw, and the shop
  // waits for that answer before it offers another re-roll.
  if (!Settle(rules::RotateDailyShop(*_playerData, coinsCost))) return;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalUnlockTier(int extraPowerCores, int coinsCost) {
  if (!_playerData) return;
  // The screen prices the tier (`rules::TierUnlockPrice`); which tier may be unlocked and
  // whether the track has it are the server's checks, against its configured track.
  if (!Settle(rules::UnlockTier(*_playerData, extraPowerCores, coinsCost))) return;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalClaimTier(int tier, bool premium,
                                        const std::vector<BattlePassRewardConfig>& rewards) {
  if (!_playerData) return;
  std::vector<rules::TierReward> plain;
  plain.reserve(rewards.size());
  // Converts each configured reward to the plain form that the rule takes, in the same order. The
  // whole list goes into one call, so a tier with several rewards raises a single event.
  for (const auto& reward : rewards) plain.push_back(rules::TierRewardOf(reward));
  if (!Settle(rules::ClaimTier(*_playerData, tier, premium, plain))) return;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalClaimBonus(int bonusCoins) {
  if (!_playerData) return;
  // Differs from the server by design: the screen picks the row's bonus; the server takes the
  // row from the stored profile and also checks that the last tier is reached.
  if (!Settle(rules::ClaimBonus(*_playerData, bonusCoins))) return;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalClaimTask(const std::string& taskId) {
  if (!_playerData) return;
  if (!Settle(rules::ClaimTask(*_playerData, taskId))) return;
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalPurchaseParts(int coinsCost, int partsReward) {
  if (!_playerData) return;
  // With a price of 250 coins and 100 parts the claim is {250, 0, 100, 0}. A rewarded
  // `ShopPartsPurchase` arrives with a price of 0 and takes the same path.
  if (!Settle(rules::Claim(*_playerData, {coinsCost, 0, partsReward, 0}))) return;
  OnDataUpdated.Raise();
}

// ---- grants ----

// The grants are the rules the cloud module applies once it has checked the store's receipt.
bool PlayerStateManager::LocalPurchaseCoins(int64_t amount) {
  // In the grants that return a bool, false means that no profile was there to receive the
  // purchase. True does not prove a change: a refusal that `Settle` logs or lets pass also returns
  // true, only without the event.
  if (!_playerData) return false;
  if (Settle(rules::PurchaseCoins(*_playerData, amount))) OnDataUpdated.Raise();
  return true;
}

bool PlayerStateManager::LocalPurchaseSkipAds(int64_t amount) {
  if (!_playerData) return false;
  if (Settle(rules::PurchaseSkipAds(*_playerData, amount))) OnDataUpdated.Raise();
  return true;
}

bool PlayerStateManager::LocalPurchaseSkipAllAdds() {
  if (!_playerData) return false;
  if (Settle(rules::PurchaseSkipAllAds(*_playerData))) OnDataUpdated.Raise();
  return true;
}

bool PlayerStateManager::LocalPurchaseBattlePass() {
  if (!_playerData) return false;
  if (Settle(rules::PurchaseBattlePass(*_playerData))) OnDataUpdated.Raise();
  return true;
}

bool PlayerStateManager::LocalPurchaseStarterPack(const std::vector<PackReward>& rewards) {
  if (!_playerData) return false;
  // The list is applied by one rule call, so listeners hear once about the pack and not once for
  // each reward.
  if (Settle(rules::PurchaseStarterPack(*_playerData, rewards))) OnDataUpdated.Raise();
  return true;
}

bool PlayerStateManager::LocalPurchaseFrioPack(const std::vector<PackReward>& rewards) {
  if (!_playerData) return false;
  if (Settle(rules::PurchaseFrioPack(*_playerData, rewards))) OnDataUpdated.Raise();
  return true;
}

bool PlayerStateManager::LocalPurchaseTarenPack(const std::vector<PackReward>& rewards) {
  if (!_playerData) return false;
  if (Settle(rules::PurchaseTarenPack(*_playerData, rewards))) OnDataUpdated.Raise();
  return true;
}

void PlayerStateManager::LocalReceivePackRewards(const std::vector<PackReward>& rewards) {
  if (!_playerData) return;
  // Bypasses `Settle` and raises no event, unlike the pack purchases above, so a caller that needs
  // the screens refreshed cannot count on this method for it.
  rules::ReceivePackRewards(*_playerData, rewards);
}

}  // namespace planetbot
