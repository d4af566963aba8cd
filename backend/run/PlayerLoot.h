#pragma once

#include <vector>

#include "backend/run/PlayerCollectedMaterial.h"
#include "backend/run/PlayerLootState.h"
#include "platform/core/Event.h"

namespace planetbot {

class PlayerLoadout;

/// What happens in one level run: its state, the loot collected, the materials picked up
/// and counters of kills and weapon use. The level writes it, the in-level interface shows
/// it and the loader turns it into commands once the run is over. The operations that count
/// or end a run refuse, with an invalid-operation error and no change, unless the run is
/// playing. Main thread only.
class PlayerLoot {
 public:
  /// The process's record, made on first use.
  static PlayerLoot& Instance();
  /// Raised after coins, tech parts or power cores were collected.
  static inline pb::Event<> OnLootUpdated;

  PlayerLootState State() const { return _state; }
  int Level() const { return _level; }
  int CollectedCoins() const { return _collectedCoins; }
  int CollectedParts() const { return _collectedParts; }
  int CollectedPowerCores() const { return _collectedPowerCores; }
  int UsedSkipAds() const { return _usedSkipAds; }
  bool DropMaterialChest() const { return _dropMaterialChest; }
  bool ClaimingRewardedChestsPreventsDroppingMaterialChest() const {
    return _claimingRewardedChestsPreventsDroppingMaterialChest;
  }
  int KilledEnemies() const { return _killedEnemies; }
  int UsedMissiles() const { return _usedMissiles; }
  int UsedShotguns() const { return _usedShotguns; }
  bool UsedWorkbench() const { return _usedWorkbench; }
  /// A copy of the pick-ups, in pick-up order.
  std::vector<PlayerCollectedMaterial> CollectedMaterials() const { return _collectedMaterials; }

  /// Starts a run from any state, every count back to 0.
  void StartLevel(int level, bool dropMaterialChest, bool claimingRewardedChestPreventsDroppingMaterialChest);
  /// `StartLevel`, only while the record is empty.
  void StartLevelIfEmpty(int level, bool dropMaterialChest,
                         bool claimingRewardedChestPreventsDroppingMaterialChest);
  void StartTutorial() { StartLevel(0, false, false); }

  void CollectCoin(int yield);
  void CollectPart(int yield);
  void CollectPowerCore(int yield);
  /// Recorded in any state.
  void CollectMaterial(const std::string& type, int quantity);
  void KillEnemy();
  void UseMissile();
  void UseShotgun();
  void UseWorkbench();
  void UseSkipAd();
  /// Skips an ad of the run: free with the loadout's no-ads purchase, else by `UseSkipAd` while
  /// the loadout's skip-ad tokens are not all spent. False when none is left.
  bool SkipAd(const PlayerLoadout& loadout);
  void ClaimRewardedChest();
  void Victory();
  /// Without the loot kept, the coins, tech parts, power cores and pick-ups of the run are
  /// dropped; kills, weapon use and spent skip-ad tokens stay.
  void Defeat(bool lootCollected);
  /// Back to empty from any state.
  void Clear();
  /// Leaves the run without a result, from any state: everything is dropped as by `Clear`
  /// except the skip-ad tokens the run spent (at the workbench, say), which were paid for
  /// and are still charged by the loader; with none spent the record is empty.
  void Abandon();

  /// The result of the finished run has been turned into commands; cleared when a run starts,
  /// so a second pass through the loader cannot send the same run again.
  bool ResultSaved() const { return _resultSaved; }
  void MarkResultSaved() { _resultSaved = true; }

 private:
  void RequirePlaying(const char* message) const;
  void ResetCounts();

  PlayerLootState _state = PlayerLootState::Empty;
  int _level = -1;
  int _collectedCoins = 0;
  int _collectedParts = 0;
  int _collectedPowerCores = 0;
  int _usedSkipAds = 0;
  bool _dropMaterialChest = false;
  bool _claimingRewardedChestsPreventsDroppingMaterialChest = false;
  std::vector<PlayerCollectedMaterial> _collectedMaterials;
  int _killedEnemies = 0;
  int _usedMissiles = 0;
  int _usedShotguns = 0;
  bool _usedWorkbench = false;
  bool _resultSaved = false;
};

}  // namespace planetbot
