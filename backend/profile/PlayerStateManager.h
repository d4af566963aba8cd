#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/time/SimpleStopwatch.h"
#include "platform/core/Event.h"
#include "platform/core/WallClock.h"
#include "rules/commands/CommandRules.h"
#include "rules/products/PackReward.h"
#include "rules/profile/PlayerDataDTO.h"
#include "rules/rewards/BattlePassRewardConfig.h"

namespace planetbot {

/// The one cached copy of the player's profile, its queries and its optimistic local updates.
///
/// Queries hand out shared pointers to the cached records (read-only). A screen that keeps
/// one sees later local updates; after a sync replaces the profile the screen's record stays
/// valid (it is the old profile's) until the screen rebinds on `OnDataUpdated`.
///
/// Main thread only.
class PlayerStateManager {
 public:
  PlayerStateManager();
  PlayerStateManager(const PlayerStateManager&) = delete;
  PlayerStateManager& operator=(const PlayerStateManager&) = delete;

  /// The process-wide cache, created on first use.
  static PlayerStateManager& Instance();

  /// Raised after the cache changed (a sync or a local update).
  static pb::Event<> OnDataUpdated;

  /// The cached profile; null until the first sync.
  std::shared_ptr<const PlayerDataDTO> PlayerData() const { return _playerData; }
  /// Wall-clock time since the profile was installed.
  const SimpleStopwatch& Stopwatch() const { return _stopwatch; }
  bool Initialized() const { return _playerData != nullptr; }

  /// Installs a profile just returned by the cloud function, restarts the stopwatch and
  /// raises `OnDataUpdated`. A null profile, or one missing a record, is refused.
  void UpdateData(std::shared_ptr<PlayerDataDTO> data);

  // ---- queries: false and zeroed outputs without a profile ----
  bool FindPlayerBalance(int64_t& coins, int64_t& parts, int64_t& skipAds, int64_t& powerCores) const;
  bool FindPlayerLevel(int64_t& level) const;
  bool FindPlayerSkipAllAds(bool& skipAllAds) const;
  bool FindPlayerChests(int64_t& chests) const;
  bool FindOpenedChests(int64_t& openedChests) const;
  /// True only with a profile and one of the eight gear type keys.
  bool FindMaterials(const std::string& type, int64_t& amount) const;
  /// True only when the profile holds an entry of that type (the first one).
  bool FindInventoryItem(const std::string& type, std::shared_ptr<const InventoryItemDTO>& item) const;
  bool FindBattlePass(std::shared_ptr<const BattlePassDTO>& battlePass) const;
  bool FindChapterPacks(bool& frioPackAvailable, bool& tarenPackAvailable) const;
  bool FindPartsCostInCoins(int64_t parts, int64_t& coinsCost) const;
  /// True only with a profile and `index` below the offer count; a negative index raises
  /// "Invalid index argument".
  bool FindDailyShopItem(int index, std::shared_ptr<const DailyMaterialItemDTO>& item) const;
  /// -1 without a profile.
  bool FindDailyShopRotation(int& rotation) const;
  /// Never below zero.
  bool FindDailyShopRotationDate(pb::Seconds& remainingTime) const;
  bool FindAdShopCoins(std::shared_ptr<const AdCurrencyItemDTO>& item) const;
  bool FindAdShopParts(std::shared_ptr<const AdCurrencyItemDTO>& item) const;
  bool FindAdShopMaterials(std::shared_ptr<const AdMaterialItemDTO>& item) const;
  /// `available` only while the pack is open and its time has not run out.
  bool FindStarterPack(bool& available, pb::Seconds& remainingTime) const;
  /// The remaining time goes negative once the task set has expired.
  bool FindTasks(bool& unlocked, pb::Seconds& remainingTime) const;
  /// `items` holds the cached task records in order while tasks are unlocked, else nothing.
  bool FindTaskItems(bool& unlocked, std::optional<std::vector<std::shared_ptr<const TaskDTO>>>& items) const;
  /// True only when tasks are unlocked and a task of that id exists (the first one).
  bool FindTaskItem(const std::string& taskId, std::shared_ptr<const TaskDTO>& item) const;

  // ---- local updates: no change and no event without a profile ----
  //
  // Each applies the same rule the cloud module applies to the command (the rules library),
  // with the values the screens hand in. A refusal changes nothing and raises no event; the
  // refusals a screen reports ("No skips available", an offer, tier, bonus or task already
  // claimed, "Invalid item type") are raised as errors, and a material key that is none of
  // the eight is logged. The command is queued before the update runs either way, and the
  // cloud decides.
  /// Adds to the count of a gear type key; any other key is logged and adds nothing.
  void IncrementPlayerMaterials(const std::string& type, int64_t amount);
  /// Subtracts from the count of a gear type key; any other key raises "Invalid item type".
  void DecrementMaterials(const std::string& type, int64_t cost);
  /// Advances an unlocked task by `count`, never past its goal. Raises no event.
  void LocalProgressTask(const std::string& id, int count);

  void LocalUpgrade(const std::string& type, bool payWithCoins, int& oldLevel, int& newLevel);
  void LocalMaxUpgrade(const std::string& type, int& oldLevel, int& newLevel);
  void LocalRankUp(const std::string& type, int& oldRank, int& newRank);
  void LocalOpenChest(const std::string& type, int quantity, bool openChest);
  void LocalPurchaseMaterials(const std::string& type, int coinsCost, int quantity);
  void LocalClaimAdCoins(int& quantity);
  void LocalClaimAdParts(int& quantity);
  void LocalClaimAdMaterials(std::string& type, int& quantity);
  void LocalSkipAd();
  void LocalCollectMaterial(const std::string& type, int quantity);
  void LocalRotateDailyShop(int coinsCost);
  void LocalUnlockTier(int extraPowerCores, int coinsCost);
  void LocalClaimTier(int tier, bool premium, const std::vector<BattlePassRewardConfig>& rewards);
  void LocalClaimBonus(int bonusCoins);
  void LocalClaimTask(const std::string& taskId);
  void LocalPurchaseParts(int coinsCost, int partsReward);

  // ---- grants: false and no change without a profile ----
  bool LocalPurchaseCoins(int64_t amount);
  bool LocalPurchaseSkipAds(int64_t amount);
  bool LocalPurchaseSkipAllAdds();
  bool LocalPurchaseBattlePass();
  bool LocalPurchaseStarterPack(const std::vector<PackReward>& rewards);
  bool LocalPurchaseFrioPack(const std::vector<PackReward>& rewards);
  bool LocalPurchaseTarenPack(const std::vector<PackReward>& rewards);
  /// Adds each entry to the value its currency id names; unknown ids are skipped. No event.
  void LocalReceivePackRewards(const std::vector<PackReward>& rewards);

 private:
  static constexpr const char* _taskUpgradeId = rules::TaskUpgrade;
  static constexpr const char* _taskRankUpId = rules::TaskRankUp;
  static constexpr const char* _taskClaimDailyId = rules::TaskClaimDaily;

  /// The change of an applied rule (a copy: the result is usually a temporary), or none;
  /// raises or logs the refusals the screens report.
  template <class Change>
  static std::optional<Change> Settle(const rules::RuleResult<Change>& result);

  pb::Seconds Remaining(int64_t seconds) const;

  std::shared_ptr<PlayerDataDTO> _playerData;
  SimpleStopwatch _stopwatch;
};

}  // namespace planetbot
