/*
 * Turns each profile operation into a command on `PlayerCommandStack` and, for most of them,
 * mirrors the change at once in the cached profile. `Queue` fills the simple commands, while
 * `QueueRunResult` fills those of a finished run, which need more fields. The local update also
 * supplies values that the caller does not know, such as the old and new level or the amount
 * granted, so analytics events that report them must come after it. Scene code reaches the current
 * receiver through `Instance`, which `Awake` sets and `OnDestroy` clears.
 */
#include "backend/commands/PlayerCommandReceiver.h"

#include "backend/analytics/PlayerAnalytics.h"
#include "backend/commands/PlayerCommandStack.h"
#include "backend/products/ShopMoneyPurchase.h"
#include "backend/products/ShopVirtualPurchase.h"
#include "backend/profile/PlayerStateManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerCommandReceiver);

namespace {

// Returns a reference to the pointer so that `Awake` and `OnDestroy` can assign it. The pointer
// does not own the component.
PlayerCommandReceiver*& InstanceRef() {
  static PlayerCommandReceiver* instance = nullptr;
  return instance;
}

PlayerStateManager& State() {
  return PlayerStateManager::Instance();
}

}  // namespace

PlayerCommandReceiver* PlayerCommandReceiver::Instance() {
  return InstanceRef();
}

void PlayerCommandReceiver::Awake() {
  InstanceRef() = this;
}

// Clears the pointer only while it still names this object. If a new scene's receiver wakes before
// the old one is destroyed, the old one must not wipe out the new registration.
void PlayerCommandReceiver::OnDestroy() {
  if (InstanceRef() == this) InstanceRef() = nullptr;
}

// Fills only the type, id, first parameter and flag; the other fields keep the defaults of
// `BatchCommandDTO`. The result is the id given by the queue.
int PlayerCommandReceiver::Queue(BatchCommandType type, std::string id, int param1, bool flag) {
  BatchCommandDTO command;
  command.Type = type;
  command.Id = std::move(id);
  command.Param1 = param1;
  command.Flag = flag;
  return PlayerCommandStack::Instance().Add(std::move(command));
}

void PlayerCommandReceiver::Upgrade(const InventoryItem& localItem, bool payWithCoins) {
  Queue(BatchCommandType::UPGRADE, localItem.Type, 0, payWithCoins);
  // Placeholders: `LocalUpgrade` reports the real levels through these two arguments, and the
  // analytics event then uses them.
  int oldLevel = -1, newLevel = -1;
  State().LocalUpgrade(localItem.Type, payWithCoins, oldLevel, newLevel);
  PlayerAnalytics::Instance().InventoryUpgrade(localItem.Type, oldLevel, newLevel, payWithCoins);
}

void PlayerCommandReceiver::MaxUpgrade(const InventoryItem& localItem) {
  Queue(BatchCommandType::MAX_UPGRADE, localItem.Type);
  int oldLevel = -1, newLevel = -1;
  State().LocalMaxUpgrade(localItem.Type, oldLevel, newLevel);
  PlayerAnalytics::Instance().InventoryMaxUpgrade(localItem.Type, oldLevel, newLevel);
}

void PlayerCommandReceiver::RankUp(const InventoryItem& localItem) {
  Queue(BatchCommandType::RANK_UP, localItem.Type);
  int oldRank = -1, newRank = -1;
  State().LocalRankUp(localItem.Type, oldRank, newRank);
  PlayerAnalytics::Instance().InventoryRankUp(localItem.Type, oldRank, newRank);
}

// The chest's material type travels as the command's id, the quantity as its first parameter and
// `openChest` as its flag. No analytics event is recorded here.
void PlayerCommandReceiver::OpenChest(const std::string& materialType, int quantity, bool openChest) {
  Queue(BatchCommandType::CHEST, materialType, quantity, openChest);
  State().LocalOpenChest(materialType, quantity, openChest);
}

// The purchase applies its own local change, so this method need not know what kind of goods it
// holds.
void PlayerCommandReceiver::Claim(const ShopVirtualPurchase& purchase, bool rewardedPurchase) {
  Queue(BatchCommandType::CLAIM, purchase.VirtualProductId, purchase.GetQuantity(), rewardedPurchase);
  purchase.LocalUpdate(rewardedPurchase);
}

void PlayerCommandReceiver::Claim(const ShopMoneyPurchase& purchase, bool rewardedPurchase) {
  // Checked before anything is queued, so a rejected call leaves both the queue and the cached
  // profile as they were.
  if (!rewardedPurchase) throw pb::InvalidOperationError("Only rewarded purchases are supported.");
  Queue(BatchCommandType::CLAIM, purchase.VirtualProductId, purchase.GetQuantity(), true);
  purchase.LocalUpdate();
}

void PlayerCommandReceiver::ClaimDaily(const DailyMaterialItemDTO& item) {
  // Copied first: `item` may be the cached record that the local update is about to change.
  const DailyMaterialItemDTO offer = item;
  // Only the type is sent. Cost and quantity serve the local update alone.
  Queue(BatchCommandType::CLAIM_DAILY, offer.Type);
  State().LocalPurchaseMaterials(offer.Type, offer.Cost, offer.Quantity);
}

void PlayerCommandReceiver::ClaimAdCoins() {
  // The three ad claims share one command type and an empty id; the first parameter tells them
  // apart: 0 for coins, 1 for parts, 2 for materials. These numbers are part of the command's
  // meaning and must not be reordered.
  Queue(BatchCommandType::CLAIM_AD, {}, 0);
  int quantity = -1;
  State().LocalClaimAdCoins(quantity);
  PlayerAnalytics::Instance().ClaimCoinsRewarded(quantity);
}

void PlayerCommandReceiver::ClaimAdParts() {
  Queue(BatchCommandType::CLAIM_AD, {}, 1);
  int quantity = -1;
  State().LocalClaimAdParts(quantity);
  PlayerAnalytics::Instance().ClaimPartsRewarded(quantity);
}

void PlayerCommandReceiver::ClaimAdMaterials() {
  Queue(BatchCommandType::CLAIM_AD, {}, 2);
  // Unlike coins and parts, the material's type is also chosen by the local update, so both values
  // come back from it.
  std::string type;
  int quantity = -1;
  State().LocalClaimAdMaterials(type, quantity);
  PlayerAnalytics::Instance().ClaimMaterialsRewarded(type, quantity);
}

void PlayerCommandReceiver::SkipAd() {
  Queue(BatchCommandType::SKIP_AD);
  State().LocalSkipAd();
}

void PlayerCommandReceiver::CollectMaterial(const std::string& type, int quantity) {
  Queue(BatchCommandType::COLLECT_MATERIAL, type, quantity);
  State().LocalCollectMaterial(type, quantity);
}

namespace {
// The level travels as text in the id, since the three number fields hold the loot. Level 12 with
// 300 coins, 4 parts and 1 power core becomes id "12" with parameters 300, 4 and 1.
void QueueRunResult(BatchCommandType type, int level, int coins, int parts, int powerCores, bool flag,
                    const TaskProgressDTO& progress) {
  BatchCommandDTO command;
  command.Type = type;
  command.Id = std::to_string(level);
  command.Param1 = coins;
  command.Param2 = parts;
  command.Param3 = powerCores;
  command.Flag = flag;
  command.Progress = progress;
  PlayerCommandStack::Instance().Add(std::move(command));
}
}  // namespace

void PlayerCommandReceiver::Victory(int level, int collectedCoins, int collectedParts,
                                    int collectedPowerCores, bool dropMaterialChest,
                                    const TaskProgressDTO& progress) {
  QueueRunResult(BatchCommandType::VICTORY, level, collectedCoins, collectedParts, collectedPowerCores,
                 dropMaterialChest, progress);
}

void PlayerCommandReceiver::Defeat(int level, int collectedCoins, int collectedParts, int collectedPowerCores,
                                   const TaskProgressDTO& progress) {
  // The flag, which tells on a victory whether a material chest dropped, is always false for a
  // defeat.
  QueueRunResult(BatchCommandType::DEFEAT, level, collectedCoins, collectedParts, collectedPowerCores, false,
                 progress);
}

int PlayerCommandReceiver::RotateDailyShop(int cost) {
  // The id is kept from the queueing step so that the caller can recognise this very re-roll
  // later. The cost is used only locally.
  const int id = Queue(BatchCommandType::ROTATE_DAILY_SHOP);
  State().LocalRotateDailyShop(cost);
  return id;
}

void PlayerCommandReceiver::UnlockTier(int desiredTier, int extraPowerCores, int coinsCost) {
  Queue(BatchCommandType::UNLOCK_TIER, {}, desiredTier);
  State().LocalUnlockTier(extraPowerCores, coinsCost);
  PlayerAnalytics::Instance().UnlockTier(desiredTier);
}

void PlayerCommandReceiver::ClaimTier(int tier, bool premium,
                                      const std::vector<BattlePassRewardConfig>& rewards) {
  Queue(BatchCommandType::CLAIM_TIER, {}, tier, premium);
  State().LocalClaimTier(tier, premium, rewards);
  PlayerAnalytics::Instance().ClaimTier(tier, premium);
}

void PlayerCommandReceiver::ClaimBonus(bool premium, int freeBonusCoins, int premiumBonusCoins) {
  Queue(BatchCommandType::CLAIM_BONUS);
  // `premium` selects the amount for the cached profile: with 100 free and 250 premium coins, true
  // applies 250 and false applies 100.
  State().LocalClaimBonus(premium ? premiumBonusCoins : freeBonusCoins);
  PlayerAnalytics::Instance().ClaimBonus(premium);
}

void PlayerCommandReceiver::ClaimTask(const std::string& taskId) {
  Queue(BatchCommandType::CLAIM_TASK, taskId);
  State().LocalClaimTask(taskId);
  PlayerAnalytics::Instance().ClaimTask(taskId);
}

}  // namespace planetbot
