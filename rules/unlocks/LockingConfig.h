#pragma once

#include <optional>
#include <string>

#include "platform/core/Reflection.h"

namespace planetbot {

/// The player levels at which features open ("Config/LockingConfig"), and whether the player
/// has tried the hard stage. Player levels are the profile's level.
struct LockingConfig {
  int ShopUnlockLevel =
      6;  ///< player level; the shop opens above it, and at it once the hard stage was tried
  int InventoryUnlockLevel = 5;       ///< player level; the inventory opens at it and above
  int HardStageLevel = 5;             ///< player level; starting a level at it marks the hard stage as tried
  int DailyShopHiddenUntilLevel = 7;  ///< player level; the daily shop is locked below it
  int NoAdsBannerUnlockLevel = 3;     ///< player level; the ad-free banner is hidden below it
  int ChestDropUnlockLevel = 5;       ///< player level; chests drop above it, and at it while none is held
  int LootboxUnlockLevel = 7;         ///< player level; the shop's chest section is locked below it
  int FrioPackUnlockLevel = 6;        ///< player level; the Frio pack can show at it and above
  int TarenPackUnlockLevel = 6;       ///< player level; the Taren pack can show at it and above
  int BattlePassUnlockLevel = 7;    ///< player level; the reward track opens at it, power cores drop from it
  int OptimalPowerUnlockLevel = 4;  ///< player level; from it on a level below the optimal power is flagged
  int InterstitialAdsUnlockLevel = 3;  ///< player level; from it on a won level may show an interstitial
  int StoreReviewRequestLevel = 5;     ///< player level; a won level at it prepares the review request

  bool IsInventoryUnlocked(int playerLevel) const { return playerLevel >= InventoryUnlockLevel; }
  bool IsShopUnlocked(int playerLevel) const;
  /// "Unlocks upon clearing stage {0}."
  std::string GetInventoryLockedText() const;
  /// "Unlocks during stage {0}." with the stage after the shop's level.
  std::string GetShopLockedText() const;
  bool IsOptimalPowerUnlocked(int playerLevel) const { return playerLevel >= OptimalPowerUnlockLevel; }
  /// `chests`: the material chests the profile holds.
  bool CanDropMaterialChest(int playerLevel, int64_t chests) const;
  bool InterstitialAdsUnlocked(int playerLevel) const { return playerLevel >= InterstitialAdsUnlockLevel; }

  /// Read from the stored "HardStageAttempt" on first use and kept.
  bool GetHardStageAttempted() const;
  /// Stores "HardStageAttempt" only when the value changes.
  void SetHardStageAttempted(bool attempted) const;

  static void Describe(pb::Fields<LockingConfig>& f) {
    f.Field("ShopUnlockLevel", &LockingConfig::ShopUnlockLevel)
        .Field("InventoryUnlockLevel", &LockingConfig::InventoryUnlockLevel)
        .Field("HardStageLevel", &LockingConfig::HardStageLevel)
        .Field("DailyShopHiddenUntilLevel", &LockingConfig::DailyShopHiddenUntilLevel)
        .Field("NoAdsBannerUnlockLevel", &LockingConfig::NoAdsBannerUnlockLevel)
        .Field("ChestDropUnlockLevel", &LockingConfig::ChestDropUnlockLevel)
        .Field("LootboxUnlockLevel", &LockingConfig::LootboxUnlockLevel)
        .Field("FrioPackUnlockLevel", &LockingConfig::FrioPackUnlockLevel)
        .Field("TarenPackUnlockLevel", &LockingConfig::TarenPackUnlockLevel)
        .Field("BattlePassUnlockLevel", &LockingConfig::BattlePassUnlockLevel)
        .Field("OptimalPowerUnlockLevel", &LockingConfig::OptimalPowerUnlockLevel)
        .Field("InterstitialAdsUnlockLevel", &LockingConfig::InterstitialAdsUnlockLevel)
        .Field("StoreReviewRequestLevel", &LockingConfig::StoreReviewRequestLevel);
  }

 private:
  static constexpr const char* _hardStageAttemptKey = "HardStageAttempt";
  // A cache of the stored flag, not asset data: the loaded asset is shared read-only, and
  // the flag still has to be written through it.
  mutable std::optional<bool> _hardStageAttempted;
};

}  // namespace planetbot
