#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Content.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/InventoryItem.h"
#include "rules/catalogue/RarityItem.h"
#include "rules/catalogue/UniqueEffect.h"
#include "rules/profile/InventoryItemDTO.h"

namespace planetbot {

/// The gear catalogue ("Config/InventoryConfig").
struct InventoryConfig {
  int BaseHp = 400;            ///< hit points of the robot before gear, > 0
  int BaseAtk = 20;            ///< attack of the robot before gear, >= 0
  int BaseOptimalPower = 600;  ///< optimal power at player level 4 and below, > 0
  std::vector<std::shared_ptr<const InventoryItem>> Items;  ///< one per gear type, in card order
  std::vector<RarityItem> Rarities;                         ///< one per rank

  /// The single item of that type key (exact comparison). Two items of one type are a
  /// content error.
  bool FindItem(const std::string& type, std::shared_ptr<const InventoryItem>& item) const;
  /// The single rarity of that rank, by the same rules.
  bool FindRarity(int rank, RarityItem& rarity) const;
  /// The items in a random order, cut to `count`.
  std::vector<std::shared_ptr<const InventoryItem>> PickRandomItems(int count) const;

  static int CalculatePower(int hp, int atk) { return hp + 5 * atk; }
  /// base + 0.1 x max(0, level - 4) x base, rounded half to even.
  static int CalculateOptimalPower(int playerLevel, int baseOptimalPower);
  int CalculateOptimalPower(int playerLevel) const {
    return CalculateOptimalPower(playerLevel, BaseOptimalPower);
  }

  /// The robot's hit points and attack: the base plus every catalogue item the player holds.
  void CalculatePlayerStats(const std::vector<std::shared_ptr<InventoryItemDTO>>& inventory, int& hp,
                            int& atk) const;
  /// The unique effects active for the held gear, in catalogue and list order, not deduplicated.
  std::vector<UniqueEffect> GetActiveUniqueEffects(
      const std::vector<std::shared_ptr<InventoryItemDTO>>& inventory) const;

  static void Describe(pb::Fields<InventoryConfig>& f) {
    f.Field("BaseHp", &InventoryConfig::BaseHp)
        .Field("BaseAtk", &InventoryConfig::BaseAtk)
        .Field("BaseOptimalPower", &InventoryConfig::BaseOptimalPower)
        .Field("Items", &InventoryConfig::Items)
        .Field("Rarities", &InventoryConfig::Rarities);
  }
};

}  // namespace planetbot
