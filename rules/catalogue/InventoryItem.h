#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "rules/catalogue/GearTypeKeys.h"
#include "rules/catalogue/RarityUnlock.h"

namespace planetbot {

/// One gear item type, and the gear economy rules by rank and level. The static rules
/// need no catalogue and no engine, so the cloud module prices commands with them too.
struct InventoryItem {
  static constexpr const char* BlasterType = GearTypeKeys::Blaster;
  static constexpr const char* ArmorType = GearTypeKeys::Armor;
  static constexpr const char* HelmetType = GearTypeKeys::Helmet;
  static constexpr const char* BootsType = GearTypeKeys::Boots;
  static constexpr const char* GlovesType = GearTypeKeys::Gloves;
  static constexpr const char* JetpackType = GearTypeKeys::Jetpack;
  static constexpr const char* ShoulderPadsType = GearTypeKeys::ShoulderPads;
  static constexpr const char* KneePadsType = GearTypeKeys::KneePads;

  std::string Type;         ///< gear type key, one of the eight above
  std::string Thumbnail;    ///< sprite name of the icon (also the material's picture)
  std::string Title;        ///< display name
  std::string Description;  ///< display description
  int PlayerHpIncrementPerLevel =
      0;  ///< hit points per level above 1, >= 0; > 0 makes hit points the shown stat
  int PlayerAtkIncrementPerLevel = 0;  ///< attack per level above 1, >= 0
  bool GrantAtkByRank = false;         ///< the attack-by-rank table applies
  bool GrantHpByRank = false;          ///< the hit-points-by-rank table applies
  std::vector<RarityUnlock> RarityUnlocks;
  std::string AudioClip;  ///< reveal sound

  static constexpr int MaxRank = 7;

  /// Highest level an item of `rank` can reach; 70 for any rank outside 0..6.
  static int GetMaxLevel(int rank);
  /// Tech parts to go from `level` to `level` + 1.
  static int GetUpgradeCost(int level);
  /// Materials to go from `rank` to `rank` + 1; 90 for any rank outside 0..5.
  static int GetRankUpCost(int rank);
  static bool CanRankUp(int rank, int64_t materials);
  /// How many consecutive upgrades from `itemLevel` the balance pays for, up to the rank's
  /// highest level, and their total cost. True when at least one is affordable.
  static bool CalculateMaxUpgrade(int64_t balanceParts, int itemLevel, int itemRank, int64_t& costParts,
                                  int& levelsToUpgrade);
  /// Name of a rank 0..7; any other rank raises "Invalid rank".
  static std::string GetRarity(int rank, bool uppercase);

  int GetHpByRank(int rank) const;
  int GetAtkByRank(int rank) const;
  int CalculateHp(int level, int rank) const;
  int CalculateAtk(int level, int rank) const;
  int GetStatValue(int level, int rank) const;
  std::string GetStatLabel(bool shortVersion, bool uppercase) const;
  std::string GetLongStatLabel() const;
  std::string GetUpgradeStatDescription(int level, int rank) const;
  std::string GetUpgradeCostDescription(int parts, int64_t balanceParts) const;

  static void Describe(pb::Fields<InventoryItem>& f) {
    f.Field("Type", &InventoryItem::Type)
        .Field("Thumbnail", &InventoryItem::Thumbnail)
        .Field("Title", &InventoryItem::Title)
        .Field("Description", &InventoryItem::Description)
        .Field("PlayerHpIncrementPerLevel", &InventoryItem::PlayerHpIncrementPerLevel)
        .Field("PlayerAtkIncrementPerLevel", &InventoryItem::PlayerAtkIncrementPerLevel)
        .Field("GrantAtkByRank", &InventoryItem::GrantAtkByRank)
        .Field("GrantHpByRank", &InventoryItem::GrantHpByRank)
        .Field("RarityUnlocks", &InventoryItem::RarityUnlocks)
        .Field("AudioClip", &InventoryItem::AudioClip);
  }
};

}  // namespace planetbot
