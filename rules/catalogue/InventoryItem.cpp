/*
 * Holds the tables and formulas for gear levels, prices and stats. Level caps and rank-up costs
 * fall back to a fixed number outside their tables, while rank stats and rarity names throw. An
 * item shows one stat: hit points if they grow with level, otherwise attack. The value and both
 * label methods repeat that same test, so they must change together.
 */
#include "rules/catalogue/InventoryItem.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

namespace planetbot {

namespace {
// Indexed by rank 0..6; rank 7 has no entry and gets its cap from the fallback in GetMaxLevel.
constexpr std::array<int, 7> MaxLevels = {1, 5, 12, 20, 30, 42, 55};
constexpr std::array<int, 6> RankUpCosts = {3, 8, 15, 25, 40, 60};
constexpr std::array<int, 8> HpByRank = {0, 50, 100, 175, 275, 400, 550, 725};
constexpr std::array<int, 8> AtkByRank = {0, 10, 20, 35, 55, 80, 110, 145};
constexpr std::array<const char*, 8> RarityNames = {"Locked", "Common",    "Great",        "Rare",
                                                    "Epic",   "Legendary", "Experimental", "Mythic"};

void RequireRank(int rank) {
  if (rank < 0 || rank > InventoryItem::MaxRank) throw pb::ArgumentError("Invalid rank");
}

std::string Upper(std::string s) {
  // The character is taken as unsigned because toupper is undefined for negative values other than
  // EOF.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}
}  // namespace

int InventoryItem::GetMaxLevel(int rank) {
  if (rank < 0 || rank >= static_cast<int>(MaxLevels.size())) return 70;
  return MaxLevels[rank];
}

// Level 1 costs 200 and level 2 costs 225.
int InventoryItem::GetUpgradeCost(int level) {
  return 25 * level + 175;
}

int InventoryItem::GetRankUpCost(int rank) {
  if (rank < 0 || rank >= static_cast<int>(RankUpCosts.size())) return 90;
  return RankUpCosts[rank];
}

// Rank 6 can still go up, at the fallback cost of 90; rank 7 is refused whatever the materials.
bool InventoryItem::CanRankUp(int rank, int64_t materials) {
  if (rank > 6) return false;
  return materials >= GetRankUpCost(rank);
}

// With 500 parts at level 1, rank 2, the first two upgrades cost 200 + 225 = 425 and a third would
// bring the sum to 675, so the result is 2 levels for 425.
bool InventoryItem::CalculateMaxUpgrade(int64_t balanceParts, int itemLevel, int itemRank, int64_t& costParts,
                                        int& levelsToUpgrade) {
  costParts = 0;
  levelsToUpgrade = 0;
  const int64_t cap = static_cast<int64_t>(GetMaxLevel(itemRank)) - itemLevel;
  if (cap <= 0) return false;
  int64_t sum = 0;
  for (int64_t level = itemLevel; levelsToUpgrade < cap; ++level) {
    // This is the GetUpgradeCost formula in 64 bits; changing only one of them would make single
    // and bulk upgrades differ in price.
    sum += 25 * level + 175;
    // Stopping before costParts is updated keeps the last total that the balance covers.
    if (sum > balanceParts) break;
    costParts = sum;
    ++levelsToUpgrade;
  }
  return levelsToUpgrade > 0;
}

std::string InventoryItem::GetRarity(int rank, bool uppercase) {
  RequireRank(rank);
  std::string name = RarityNames[rank];
  return uppercase ? Upper(name) : name;
}

int InventoryItem::GetHpByRank(int rank) const {
  RequireRank(rank);
  return GrantHpByRank ? HpByRank[rank] : 0;
}

int InventoryItem::GetAtkByRank(int rank) const {
  RequireRank(rank);
  return GrantAtkByRank ? AtkByRank[rank] : 0;
}

// Level 1 gives the rank's share alone. With the table granted and 10 per level, level 5 at rank 2
// gives 100 + 40 = 140.
int InventoryItem::CalculateHp(int level, int rank) const {
  return GetHpByRank(rank) + PlayerHpIncrementPerLevel * (level - 1);
}

int InventoryItem::CalculateAtk(int level, int rank) const {
  return GetAtkByRank(rank) + PlayerAtkIncrementPerLevel * (level - 1);
}

int InventoryItem::GetStatValue(int level, int rank) const {
  return PlayerHpIncrementPerLevel > 0 ? CalculateHp(level, rank) : CalculateAtk(level, rank);
}

std::string InventoryItem::GetStatLabel(bool shortVersion, bool uppercase) const {
  std::string label =
      PlayerHpIncrementPerLevel > 0 ? (shortVersion ? "hp" : "health") : (shortVersion ? "atk" : "attack");
  return uppercase ? Upper(label) : label;
}

std::string InventoryItem::GetLongStatLabel() const {
  return PlayerHpIncrementPerLevel > 0 ? "maximum health" : "base attack";
}

std::string InventoryItem::GetUpgradeStatDescription(int level, int rank) const {
  // Both values use the same rank, so the rank's share cancels out and the gain is the per-level
  // increment.
  const int gain = GetStatValue(level + 1, rank) - GetStatValue(level, rank);
  return "Increases " + GetLongStatLabel() + " by <style=\"stat-green\">" + std::to_string(gain) +
         "</style>.";
}

std::string InventoryItem::GetUpgradeCostDescription(int parts, int64_t balanceParts) const {
  const char* style = balanceParts < parts ? "stat-red" : "stat";
  return std::string("Upgrade costs <style=\"") + style + "\">" +
         pb::Format::N0(static_cast<int64_t>(parts)) + "</style> tech parts.";
}

}  // namespace planetbot
