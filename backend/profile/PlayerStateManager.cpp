#include "backend/profile/PlayerStateManager.h"

#include <algorithm>

#include "backend/catalogue/InventoryItem.h"
#include "backend/profile/SaturatingMath.h"
#include "foundation/economy/EconomyHelper.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace planetbot {

pb::Event<> PlayerStateManager::OnDataUpdated;

PlayerStateManager::PlayerStateManager() = default;

PlayerStateManager& PlayerStateManager::Instance() {
  static PlayerStateManager instance;
  return instance;
}

void PlayerStateManager::UpdateData(std::shared_ptr<PlayerDataDTO> data) {
  if (!data) throw pb::ArgumentError("Cannot install a null profile.");
  const PlayerDataDTO& d = *data;
  bool complete = d.Balance && d.Materials && d.DailyShop && d.DailyShop->Coins && d.DailyShop->Parts &&
                  d.DailyShop->Materials && d.StarterPack && d.BattlePass && d.Tasks;
  complete = complete && std::none_of(d.Inventory.begin(), d.Inventory.end(), [](auto& p) { return !p; });
  complete = complete &&
             std::none_of(d.DailyShop->Items.begin(), d.DailyShop->Items.end(), [](auto& p) { return !p; });
  complete =
      complete && std::none_of(d.Tasks->Items.begin(), d.Tasks->Items.end(), [](auto& p) { return !p; });
  if (!complete) throw pb::ArgumentError("Cannot install a profile that misses one of its records.");
  _playerData = std::move(data);
  _stopwatch.Restart();
  OnDataUpdated.Raise();
}

pb::Seconds PlayerStateManager::Remaining(int64_t seconds) const {
  return pb::Seconds(static_cast<double>(seconds)) - _stopwatch.ElapsedTime();
}

InventoryItemDTO* PlayerStateManager::FindEntry(const std::string& type) const {
  if (!_playerData) return nullptr;
  for (const auto& entry : _playerData->Inventory)
    if (entry->Type == type) return entry.get();
  return nullptr;
}

TaskDTO* PlayerStateManager::FindTask(const std::string& id) const {
  if (!_playerData || !_playerData->Tasks->Unlocked) return nullptr;
  for (const auto& task : _playerData->Tasks->Items)
    if (task->Id == id) return task.get();
  return nullptr;
}

// ---- queries ----

bool PlayerStateManager::FindPlayerBalance(int64_t& coins, int64_t& parts, int64_t& skipAds,
                                           int64_t& powerCores) const {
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
  const int64_t* count = static_cast<const MaterialsDTO&>(*_playerData->Materials).CountOf(type);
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

bool PlayerStateManager::FindChapterPacks(bool& frioPackAvailable, bool& tarenPackAvailable) const {
  frioPackAvailable = _playerData && _playerData->FrioPackAvailable;
  tarenPackAvailable = _playerData && _playerData->TarenPackAvailable;
  return _playerData != nullptr;
}

bool PlayerStateManager::FindPartsCostInCoins(int64_t parts, int64_t& coinsCost) const {
  coinsCost = _playerData ? EconomyHelper::GetPartsCostInCoins(parts) : 0;
  return _playerData != nullptr;
}

bool PlayerStateManager::FindDailyShopItem(int index,
                                           std::shared_ptr<const DailyMaterialItemDTO>& item) const {
  if (index < 0) throw pb::ArgumentError("Invalid index argument");
  item.reset();
  if (!_playerData) return false;
  const auto& items = _playerData->DailyShop->Items;
  if (static_cast<size_t>(index) >= items.size()) return false;
  item = items[index];
  return true;
}

bool PlayerStateManager::FindDailyShopRotation(int& rotation) const {
  rotation = _playerData ? _playerData->DailyShop->Rotation : -1;
  return _playerData != nullptr;
}

bool PlayerStateManager::FindDailyShopRotationDate(pb::Seconds& remainingTime) const {
  remainingTime = pb::Seconds(0);
  if (!_playerData) return false;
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

bool PlayerStateManager::FindStarterPack(bool& available, pb::Seconds& remainingTime) const {
  available = false;
  remainingTime = pb::Seconds(0);
  if (!_playerData) return false;
  const StarterPackDTO& pack = *_playerData->StarterPack;
  if (pack.Available) {
    const pb::Seconds left = Remaining(pack.SecondsToExpire);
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
  if (unlocked) items.emplace(_playerData->Tasks->Items.begin(), _playerData->Tasks->Items.end());
  return true;
}

bool PlayerStateManager::FindTaskItem(const std::string& taskId, std::shared_ptr<const TaskDTO>& item) const {
  item.reset();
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
  TaskDTO* task = FindTask(id);
  if (!task || task->Count >= task->Goal) return;
  task->Count = static_cast<int32_t>(std::min<int64_t>(task->Goal, int64_t(task->Count) + count));
}

// ---- local updates ----

void PlayerStateManager::LocalUpgrade(const std::string& type, bool payWithCoins, int& oldLevel,
                                      int& newLevel) {
  oldLevel = newLevel = -1;
  InventoryItemDTO* entry = FindEntry(type);
  if (!entry) return;
  BalanceDTO2& balance = *_playerData->Balance;
  const int64_t cost = InventoryItem::GetUpgradeCost(entry->Level);
  // Coins only pay for a shortfall: when the parts cover the cost there is none, and the
  // upgrade is paid with parts alone.
  if (payWithCoins && balance.Parts < cost) {
    SubtractFrom(balance.Coins, EconomyHelper::GetPartsCostInCoins(SaturatingSubtract(cost, balance.Parts)));
    balance.Parts = 0;
  } else {
    SubtractFrom(balance.Parts, cost);
  }
  oldLevel = entry->Level;
  entry->Level += 1;
  newLevel = entry->Level;
  LocalProgressTask(_taskUpgradeId, 1);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalMaxUpgrade(const std::string& type, int& oldLevel, int& newLevel) {
  oldLevel = newLevel = -1;
  InventoryItemDTO* entry = FindEntry(type);
  if (!entry) return;
  int64_t cost = 0;
  int levels = 0;
  if (!InventoryItem::CalculateMaxUpgrade(_playerData->Balance->Parts, entry->Level, entry->Rank, cost,
                                          levels))
    return;
  oldLevel = entry->Level;
  entry->Level += levels;
  newLevel = entry->Level;
  SubtractFrom(_playerData->Balance->Parts, cost);
  LocalProgressTask(_taskUpgradeId, levels);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalRankUp(const std::string& type, int& oldRank, int& newRank) {
  oldRank = newRank = -1;
  InventoryItemDTO* entry = FindEntry(type);
  // Nothing beyond the highest rank exists; refusing here keeps the rank inside 0..7.
  if (!entry || entry->Rank >= InventoryItem::MaxRank) return;
  // The key is checked before anything changes, so a bad entry leaves the profile as it was.
  if (!_playerData->Materials->CountOf(entry->Type)) throw pb::ArgumentError("Invalid item type");
  const int cost = InventoryItem::GetRankUpCost(entry->Rank);
  oldRank = entry->Rank;
  entry->Rank += 1;
  newRank = entry->Rank;
  DecrementMaterials(entry->Type, cost);
  if (oldRank > 0) LocalProgressTask(_taskRankUpId, 1);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalOpenChest(const std::string& type, int quantity, bool openChest) {
  if (!_playerData) return;
  if (openChest) {
    _playerData->Chests = std::max<int64_t>(0, SaturatingSubtract(_playerData->Chests, 1));
    AddTo(_playerData->Opened, 1);
  }
  IncrementPlayerMaterials(type, quantity);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalPurchaseMaterials(const std::string& type, int coinsCost, int quantity) {
  if (!_playerData) return;
  DailyMaterialItemDTO* offer = nullptr;
  for (const auto& item : _playerData->DailyShop->Items) {
    if (item->Type == type) {
      offer = item.get();
      break;
    }
  }
  if (!offer) return;
  if (offer->Claimed) throw pb::InvalidOperationError("Daily offer already claimed");
  offer->Claimed = true;
  SubtractFrom(_playerData->Balance->Coins, coinsCost);
  IncrementPlayerMaterials(type, quantity);
  LocalProgressTask(_taskClaimDailyId, 1);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalClaimAdCoins(int& quantity) {
  quantity = -1;
  if (!_playerData) return;
  AdCurrencyItemDTO& offer = *_playerData->DailyShop->Coins;
  if (offer.Claimed) throw pb::InvalidOperationError("Coins already claimed");
  offer.Claimed = true;
  AddTo(_playerData->Balance->Coins, offer.Quantity);
  quantity = offer.Quantity;
  LocalProgressTask(_taskClaimDailyId, 1);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalClaimAdParts(int& quantity) {
  quantity = -1;
  if (!_playerData) return;
  AdCurrencyItemDTO& offer = *_playerData->DailyShop->Parts;
  if (offer.Claimed) throw pb::InvalidOperationError("Parts already claimed");
  offer.Claimed = true;
  AddTo(_playerData->Balance->Parts, offer.Quantity);
  quantity = offer.Quantity;
  LocalProgressTask(_taskClaimDailyId, 1);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalClaimAdMaterials(std::string& type, int& quantity) {
  type.clear();
  quantity = -1;
  if (!_playerData) return;
  AdMaterialItemDTO& offer = *_playerData->DailyShop->Materials;
  if (offer.Claimed) throw pb::InvalidOperationError("Materials already claimed");
  offer.Claimed = true;
  IncrementPlayerMaterials(offer.Type, offer.Quantity);
  type = offer.Type;
  quantity = offer.Quantity;
  LocalProgressTask(_taskClaimDailyId, 1);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalSkipAd() {
  if (!_playerData) return;
  if (_playerData->Balance->SkipAds <= 0) throw pb::InvalidOperationError("No skips available");
  SubtractFrom(_playerData->Balance->SkipAds, 1);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalCollectMaterial(const std::string& type, int quantity) {
  if (!_playerData) return;
  IncrementPlayerMaterials(type, quantity);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalRotateDailyShop(int coinsCost) {
  if (!_playerData) return;
  SubtractFrom(_playerData->Balance->Coins, coinsCost);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalUnlockTier(int extraPowerCores, int coinsCost) {
  if (!_playerData) return;
  AddTo(_playerData->Balance->PowerCores, extraPowerCores);
  SubtractFrom(_playerData->Balance->Coins, coinsCost);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalClaimTier(int tier, bool premium,
                                        const std::vector<BattlePassRewardConfig>& rewards) {
  if (!_playerData) return;
  std::vector<int32_t>& claimed =
      premium ? _playerData->BattlePass->PremiumClaimed : _playerData->BattlePass->FreeClaimed;
  if (std::find(claimed.begin(), claimed.end(), tier) != claimed.end())
    throw pb::InvalidOperationError("Tier already claimed");
  claimed.push_back(tier);
  BalanceDTO2& balance = *_playerData->Balance;
  for (const auto& reward : rewards) {
    switch (reward.RewardType) {
      case BattlePassRewardType::Coins:
        AddTo(balance.Coins, reward.Amount);
        break;
      case BattlePassRewardType::Parts:
        AddTo(balance.Parts, reward.Amount);
        break;
      case BattlePassRewardType::Materials:
        IncrementPlayerMaterials(reward.Material ? reward.Material->Type : std::string(), reward.Amount);
        break;
      case BattlePassRewardType::None:
        break;
    }
  }
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalClaimBonus(int bonusCoins) {
  if (!_playerData) return;
  if (_playerData->BattlePass->BonusClaimed) throw pb::InvalidOperationError("Bonus already claimed");
  _playerData->BattlePass->BonusClaimed = true;
  AddTo(_playerData->Balance->Coins, bonusCoins);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalClaimTask(const std::string& taskId) {
  TaskDTO* task = FindTask(taskId);
  if (!task) return;
  if (task->Claimed) throw pb::InvalidOperationError("Task already claimed");
  task->Claimed = true;
  if (task->RewardCoins > 0) AddTo(_playerData->Balance->Coins, task->RewardCoins);
  if (task->RewardParts > 0) AddTo(_playerData->Balance->Parts, task->RewardParts);
  if (task->RewardMaterials > 0) IncrementPlayerMaterials(task->MaterialType, task->RewardMaterials);
  OnDataUpdated.Raise();
}

void PlayerStateManager::LocalPurchaseParts(int coinsCost, int partsReward) {
  if (!_playerData) return;
  SubtractFrom(_playerData->Balance->Coins, coinsCost);
  AddTo(_playerData->Balance->Parts, partsReward);
  OnDataUpdated.Raise();
}

// ---- grants ----

bool PlayerStateManager::LocalPurchaseCoins(int64_t amount) {
  if (!_playerData) return false;
  AddTo(_playerData->Balance->Coins, amount);
  OnDataUpdated.Raise();
  return true;
}

bool PlayerStateManager::LocalPurchaseSkipAds(int64_t amount) {
  if (!_playerData) return false;
  AddTo(_playerData->Balance->SkipAds, amount);
  OnDataUpdated.Raise();
  return true;
}

bool PlayerStateManager::LocalPurchaseSkipAllAdds() {
  if (!_playerData) return false;
  _playerData->SkipAllAds = true;
  OnDataUpdated.Raise();
  return true;
}

bool PlayerStateManager::LocalPurchaseBattlePass() {
  if (!_playerData) return false;
  _playerData->BattlePass->Premium = true;
  OnDataUpdated.Raise();
  return true;
}

bool PlayerStateManager::LocalPurchaseStarterPack(const std::vector<PackReward>& rewards) {
  if (!_playerData) return false;
  LocalReceivePackRewards(rewards);
  _playerData->StarterPack->Available = false;
  OnDataUpdated.Raise();
  return true;
}

bool PlayerStateManager::LocalPurchaseFrioPack(const std::vector<PackReward>& rewards) {
  if (!_playerData) return false;
  LocalReceivePackRewards(rewards);
  _playerData->FrioPackAvailable = false;
  OnDataUpdated.Raise();
  return true;
}

bool PlayerStateManager::LocalPurchaseTarenPack(const std::vector<PackReward>& rewards) {
  if (!_playerData) return false;
  LocalReceivePackRewards(rewards);
  _playerData->TarenPackAvailable = false;
  OnDataUpdated.Raise();
  return true;
}

void PlayerStateManager::LocalReceivePackRewards(const std::vector<PackReward>& rewards) {
  if (!_playerData) return;
  BalanceDTO2& balance = *_playerData->Balance;
  MaterialsDTO& materials = *_playerData->Materials;
  for (const auto& reward : rewards) {
    const std::string& id = reward.CurrencyId;
    int64_t* target = nullptr;
    if (id == "COINS")
      target = &balance.Coins;
    else if (id == "PARTS")
      target = &balance.Parts;
    else if (id == "SKIP_ADS")
      target = &balance.SkipAds;
    else if (id == "BLASTER_MATERIALS")
      target = &materials.BlasterMaterials;
    else if (id == "ARMOR_MATERIALS")
      target = &materials.ArmorMaterials;
    else if (id == "HELMET_MATERIALS")
      target = &materials.HelmetMaterials;
    else if (id == "BOOTS_MATERIALS")
      target = &materials.BootsMaterials;
    else if (id == "GLOVES_MATERIALS")
      target = &materials.GlovesMaterials;
    else if (id == "JETPACK_MATERIALS")
      target = &materials.JetpackMaterials;
    else if (id == "SHOULDER_PADS_MATERIALS")
      target = &materials.ShoulderPadsMaterials;
    else if (id == "KNEE_PADS_MATERIALS")
      target = &materials.KneePadsMaterials;
    if (target) AddTo(*target, reward.Amount);
  }
}

}  // namespace planetbot
