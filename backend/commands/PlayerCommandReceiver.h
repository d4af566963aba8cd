#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "rules/catalogue/InventoryItem.h"
#include "rules/profile/BatchCommandDTO.h"
#include "rules/profile/DailyMaterialItemDTO.h"
#include "rules/profile/TaskProgressDTO.h"
#include "rules/rewards/BattlePassRewardConfig.h"

namespace planetbot {

class ShopVirtualPurchase;
class ShopMoneyPurchase;

/// The one way the player changes the profile. Each operation queues its command, applies the
/// same change to the cached profile and records its analytics event, in that order.
///
/// The local update applies the same rule the cloud applies. When it refuses, its error (no
/// skip-ad token left, an offer, tier, bonus or task already claimed, an item of an unknown
/// type) is raised after the command was queued and no analytics event is recorded; the
/// command is still sent, and the cloud decides.
///
/// A scene component of every scene where the profile can change; the latest created is
/// `Instance`.
class PlayerCommandReceiver : public pb::Component {
 public:
  /// The registered receiver, or null while none is loaded.
  static PlayerCommandReceiver* Instance();

  void Upgrade(const InventoryItem& localItem, bool payWithCoins);
  void MaxUpgrade(const InventoryItem& localItem);
  void RankUp(const InventoryItem& localItem);
  void OpenChest(const std::string& materialType, int quantity, bool openChest);
  void Claim(const ShopVirtualPurchase& purchase, bool rewardedPurchase);
  /// Only rewarded claims: any other raises "Only rewarded purchases are supported.".
  void Claim(const ShopMoneyPurchase& purchase, bool rewardedPurchase);
  void ClaimDaily(const DailyMaterialItemDTO& item);
  void ClaimAdCoins();
  void ClaimAdParts();
  void ClaimAdMaterials();
  void SkipAd();
  void CollectMaterial(const std::string& type, int quantity);
  /// Changes nothing locally: the loot reaches the cache with the cloud's answer.
  void Victory(int level, int collectedCoins, int collectedParts, int collectedPowerCores,
               bool dropMaterialChest, const TaskProgressDTO& progress);
  /// Changes nothing locally, as `Victory`.
  void Defeat(int level, int collectedCoins, int collectedParts, int collectedPowerCores,
              const TaskProgressDTO& progress);
  /// Returns the command's id, which `PlayerCommandStack::OnCommandRemoved` reports once the
  /// re-roll is confirmed.
  int RotateDailyShop(int cost);
  void UnlockTier(int desiredTier, int extraPowerCores, int coinsCost);
  void ClaimTier(int tier, bool premium, const std::vector<BattlePassRewardConfig>& rewards);
  void ClaimBonus(bool premium, int freeBonusCoins, int premiumBonusCoins);
  void ClaimTask(const std::string& taskId);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static int Queue(BatchCommandType type, std::string id = {}, int param1 = 0, bool flag = false);
};

}  // namespace planetbot
