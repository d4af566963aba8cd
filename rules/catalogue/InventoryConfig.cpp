/*
 * Queries the gear catalogue and combines it with the gear a player holds. The stat totals and the
 * unique effects both walk the catalogue and match each item to the first held entry of its type,
 * so held gear that the catalogue lacks adds nothing. Lookups by type or rank scan the whole list,
 * because stopping at the first match would hide duplicates.
 */
#include "rules/catalogue/InventoryConfig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Random.h"

namespace planetbot {

namespace {
const InventoryItemDTO* FindHeld(const std::vector<std::shared_ptr<InventoryItemDTO>>& inventory,
                                 const std::string& type) {
  for (const auto& entry : inventory)
    if (entry && entry->Type == type) return entry.get();
  return nullptr;
}
}  // namespace

bool InventoryConfig::FindItem(const std::string& type, std::shared_ptr<const InventoryItem>& item) const {
  item.reset();
  for (const auto& candidate : Items) {
    if (!candidate || candidate->Type != type) continue;
    if (item)
      throw pb::InvalidOperationError("The gear catalogue holds more than one item of type " + type + ".");
    item = candidate;
  }
  return item != nullptr;
}

// When no rarity matches, `rarity` keeps its earlier value, whereas FindItem clears its result
// first.
bool InventoryConfig::FindRarity(int rank, RarityItem& rarity) const {
  const RarityItem* found = nullptr;
  for (const auto& candidate : Rarities) {
    if (candidate.Rank != rank) continue;
    if (found)
      throw pb::InvalidOperationError("The gear catalogue holds more than one rarity of rank " +
                                      std::to_string(rank) + ".");
    found = &candidate;
  }
  if (!found) return false;
  rarity = *found;
  return true;
}

// Gives each item a random key and sorts by the keys alone, which shuffles the list. A negative
// count returns nothing, and one above the catalogue size returns the whole list.
std::vector<std::shared_ptr<const InventoryItem>> InventoryConfig::PickRandomItems(int count) const {
  std::vector<std::pair<float, std::shared_ptr<const InventoryItem>>> keyed;
  keyed.reserve(Items.size());
  for (const auto& item : Items) keyed.emplace_back(pb::Random::Value(), item);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::shared_ptr<const InventoryItem>> out;
  const size_t n = std::min(keyed.size(), static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < n; ++i) out.push_back(keyed[i].second);
  return out;
}

// At level 7 with base 600 there are 3 steps: 600 + 0.1 x 1800 = 780.
int InventoryConfig::CalculateOptimalPower(int playerLevel, int baseOptimalPower) {
  const int steps = std::max(0, playerLevel - 4);
  const float p = static_cast<float>(baseOptimalPower) + 0.1f * static_cast<float>(steps * baseOptimalPower);
  return static_cast<int>(std::nearbyint(p));  // the default rounding mode ties to even
}

// Overwrites hp and atk instead of adding to what the caller passed. A held rank outside 0..7 on a
// catalogue item raises "Invalid rank" from the item's own calculation.
void InventoryConfig::CalculatePlayerStats(const std::vector<std::shared_ptr<InventoryItemDTO>>& inventory,
                                           int& hp, int& atk) const {
  hp = BaseHp;
  atk = BaseAtk;
  for (const auto& item : Items) {
    if (!item) continue;
    const InventoryItemDTO* held = FindHeld(inventory, item->Type);
    if (!held) continue;
    hp += item->CalculateHp(held->Level, held->Rank);
    atk += item->CalculateAtk(held->Level, held->Rank);
  }
}

std::vector<UniqueEffect> InventoryConfig::GetActiveUniqueEffects(
    const std::vector<std::shared_ptr<InventoryItemDTO>>& inventory) const {
  std::vector<UniqueEffect> effects;
  for (const auto& item : Items) {
    if (!item) continue;
    const InventoryItemDTO* held = FindHeld(inventory, item->Type);
    if (!held) continue;
    // Unlocks are cumulative: an item at rank 3 yields its effects for ranks 1, 2 and 3.
    for (const auto& unlock : item->RarityUnlocks)
      if (unlock.Rank <= held->Rank) effects.push_back(unlock.UniqueEffectId);
  }
  return effects;
}

}  // namespace planetbot
