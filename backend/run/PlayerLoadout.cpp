/*
 * Holds the process-wide snapshot that a level run reads. The tutorial and if-empty variants both
 * go through SetLoadout, which overwrites every field, so nothing of an earlier run survives.
 * Level alone decides emptiness: the tutorial's level 0 already counts as filled, and a negative
 * level leaves the snapshot replaceable.
 */
#include "backend/run/PlayerLoadout.h"

#include <algorithm>
#include <limits>

namespace planetbot {

PlayerLoadout& PlayerLoadout::Instance() {
  static PlayerLoadout instance;
  return instance;
}

void PlayerLoadout::SetLoadout(int level, int parts, int coins, int skipAds, int playerHp, int playerAtk,
                               std::vector<UniqueEffect> uniqueEffects, bool skipAllAds,
                               bool playerBelowOptimalPower, bool shopLocked, bool inventoryLocked,
                               int chests) {
  Level = level;
  Parts = parts;
  Coins = coins;
  SkipAds = skipAds;
  PlayerHp = playerHp;
  PlayerAtk = playerAtk;
  UniqueEffects = std::move(uniqueEffects);
  SkipAllAds = skipAllAds;
  PlayerBelowOptiomalPower = playerBelowOptimalPower;
  ShopLocked = shopLocked;
  InventoryLocked = inventoryLocked;
  Chests = chests;
}

void PlayerLoadout::SetLoadoutIfEmpty(int level, int parts, int coins, int skipAds, int playerHp,
                                      int playerAtk, std::vector<UniqueEffect> uniqueEffects, bool skipAllAds,
                                      bool playerBelowOptimalPower, bool shopLocked, bool inventoryLocked,
                                      int chests) {
  if (!Empty()) return;
  SetLoadout(level, parts, coins, skipAds, playerHp, playerAtk, std::move(uniqueEffects), skipAllAds,
             playerBelowOptimalPower, shopLocked, inventoryLocked, chests);
}

void PlayerLoadout::SetTutorial(int playerHp, int playerAtk) {
  // By position: level, parts, coins and skip ads are 0, there are no effects, both ad-free and
  // below-optimal-power are false, and both locks are on. Neighbouring arguments share a type, so
  // swapping two of them still compiles.
  SetLoadout(0, 0, 0, 0, playerHp, playerAtk, {}, false, false, true, true, std::numeric_limits<int>::max());
}

bool PlayerLoadout::HasUniqueEffect(UniqueEffect effect) const {
  // Duplicates in the list make no difference, and an empty list gives false.
  return std::find(UniqueEffects.begin(), UniqueEffects.end(), effect) != UniqueEffects.end();
}

}  // namespace planetbot
