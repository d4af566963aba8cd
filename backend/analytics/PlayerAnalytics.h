#pragma once

#include <cstdint>
#include <string>

#include "backend/ads/RewardedVideoRequestSource.h"
#include "platform/services/Analytics.h"

namespace planetbot {

/// The game's named analytics events. Events go to the platform analytics service once the
/// backend services have started (`pb::IAnalyticsService::IsInitialized`); before that they
/// are dropped, and nothing is kept for later. From its first use, `Instance()` also records the
/// settings' changes (`SettingsManager::OnSettingsSectionChanged`). Main thread only.
class PlayerAnalytics {
 public:
  static PlayerAnalytics& Instance();

  void WorkbenchUsed(const std::string& upgrade, bool skipAdUsed);
  void WorkbenchAbandoned();
  void WorkbenchPassed(int level);
  void LevelStarted(int level);
  /// "levelCompleted" then "levelEnded", both with the level's new attempt count.
  void LevelCompleted(int level);
  /// "levelLost" then "levelEnded", both with the level's new attempt count.
  void LevelLost(int level);
  void Respawn(int level);
  void MissileUsed();
  void ShotgunUsed();
  void JetpackUsed();
  /// `section`: "FPS", "Haptics Enabled", "Controls" or "Player ID".
  void SettingsChanged(const std::string& section);
  void ReviewRequested();
  void InventoryUpgrade(const std::string& itemType, int oldLevel, int newLevel, bool paidWithCoins);
  void InventoryMaxUpgrade(const std::string& itemType, int oldLevel, int newLevel);
  void InventoryRankUp(const std::string& itemType, int oldRank, int newRank);
  void ClaimChest(int64_t chests);
  void OpenChest();
  void ChestItemPicked(const std::string& type, int quantity);
  void ChestAllItemsPicked(const std::string& type1, int quantity1, const std::string& type2, int quantity2);
  void ClaimParts(int quantity, int costInCoins);
  void ClaimMaterials(const std::string& type, int quantity, int costInCoins);
  void ClaimCoinsRewarded(int quantity);
  void ClaimPartsRewarded(int quantity);
  void ClaimMaterialsRewarded(const std::string& type, int quantity);
  void OpenBattlePass();
  void OpenStarterPack();
  void OpenFrioPack();
  void OpenTarenPack();
  void OpenNoAds();
  void UnlockTier(int newTier);
  void ClaimTier(int tier, bool premium);
  void ClaimBonus(bool premium);
  void ClaimTask(const std::string& taskId);
  void RewardedVideoRequested(RewardedVideoRequestSource source);
  void RewardedVideoShown();
  void RewardedVideoUnavailable();
  void RewardedVideoEnded(bool rewardGranted);
  void InterstitialVideoRequested();
  void InterstitialVideoShown();
  void InterstitialVideoUnavailable();

  /// Advances the level's stored attempt counter ("level-{0}-attempts") and returns the new
  /// count. Counted even while events are dropped.
  int CountAttempt(int level);

 private:
  void LevelEnded(int level, int attempt);
  void Record(pb::AnalyticsEvent event);
};

}  // namespace planetbot
