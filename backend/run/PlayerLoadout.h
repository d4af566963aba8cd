#pragma once

#include <vector>

#include "rules/catalogue/UniqueEffect.h"

namespace planetbot {

/// The snapshot of the player taken when a level starts; the level reads it instead of the
/// cached profile. Set by the play tab, by the splash screen for the tutorial, or by the
/// development component when a level scene is opened on its own. Main thread only.
class PlayerLoadout {
 public:
  /// Strengths of the unique effects, as the rules that apply an effect name them.
  static constexpr float Slightly = 0.075f;
  static constexpr float Moderately = 0.15f;
  static constexpr float Greatly = 0.25f;
  static constexpr float IncreasedRicochetChance = 0.75f;

  /// The process's loadout, made on first use.
  static PlayerLoadout& Instance();

  int Level = -1;  ///< player level of the run (global stage index); -1 while empty
  int Parts = 0;
  int Coins = 0;
  int SkipAds = 0;
  bool SkipAllAds = false;
  int Chests = 0;
  int PlayerHp = 0;
  int PlayerAtk = 0;
  bool PlayerBelowOptiomalPower = false;
  bool ShopLocked = false;
  bool InventoryLocked = false;
  std::vector<UniqueEffect> UniqueEffects;

  bool Empty() const { return Level < 0; }
  void SetLoadout(int level, int parts, int coins, int skipAds, int playerHp, int playerAtk,
                  std::vector<UniqueEffect> uniqueEffects, bool skipAllAds, bool playerBelowOptimalPower,
                  bool shopLocked, bool inventoryLocked, int chests);
  /// `SetLoadout`, only while the loadout is empty.
  void SetLoadoutIfEmpty(int level, int parts, int coins, int skipAds, int playerHp, int playerAtk,
                         std::vector<UniqueEffect> uniqueEffects, bool skipAllAds,
                         bool playerBelowOptimalPower, bool shopLocked, bool inventoryLocked, int chests);
  /// The tutorial run: level 0, nothing held, shop and inventory locked, and more chests
  /// than any profile can report after it.
  void SetTutorial(int playerHp, int playerAtk);
  /// The player became ad-free during the run.
  void RedeemSkipAllAds() { SkipAllAds = true; }
  bool HasUniqueEffect(UniqueEffect effect) const;
};

}  // namespace planetbot
