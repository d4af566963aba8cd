/*
 * Keeps the process-wide record of one level run as a small state machine. StartLevel opens it
 * from any state; the counting methods other than CollectMaterial then pass through
 * RequirePlaying, and Victory or Defeat closes it once, as both need the playing state. What is
 * left stays readable until Clear, Abandon or the next start. Numeric counts go through Add, so
 * they saturate instead of overflowing.
 */
#include "backend/run/PlayerLoot.h"

#include <limits>

#include "backend/run/PlayerLoadout.h"
#include "platform/core/Errors.h"

namespace planetbot {

namespace {

// Counts stay at the largest int rather than wrapping to a negative total.
int Add(int total, int amount) {
  // The sum is formed in the wider type because signed int overflow is undefined: 2147483640 + 10
  // gives 2147483650 here and is then cut to 2147483647.
  long long sum = static_cast<long long>(total) + amount;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

PlayerLoot& PlayerLoot::Instance() {
  static PlayerLoot instance;
  return instance;
}

void PlayerLoot::RequirePlaying(const char* message) const {
  // Callers run this before changing anything, so a refused call leaves the record as it was.
  if (_state != PlayerLootState::Playing) throw pb::InvalidOperationError(message);
}

void PlayerLoot::ResetCounts() {
  _collectedCoins = _collectedParts = _collectedPowerCores = _usedSkipAds = 0;
  _killedEnemies = _usedMissiles = _usedShotguns = 0;
  _usedWorkbench = false;
  _collectedMaterials.clear();
}

void PlayerLoot::StartLevel(int level, bool dropMaterialChest,
                            bool claimingRewardedChestPreventsDroppingMaterialChest) {
  _state = PlayerLootState::Playing;
  _resultSaved = false;
  _level = level;
  _dropMaterialChest = dropMaterialChest;
  _claimingRewardedChestsPreventsDroppingMaterialChest = claimingRewardedChestPreventsDroppingMaterialChest;
  ResetCounts();
}

void PlayerLoot::StartLevelIfEmpty(int level, bool dropMaterialChest,
                                   bool claimingRewardedChestPreventsDroppingMaterialChest) {
  // A finished or abandoned record is not empty either, so it blocks this start until Clear or
  // StartLevel is called.
  if (_state == PlayerLootState::Empty)
    StartLevel(level, dropMaterialChest, claimingRewardedChestPreventsDroppingMaterialChest);
}

void PlayerLoot::CollectCoin(int yield) {
  RequirePlaying("Cannot collect coin as the level is not currently playing.");
  _collectedCoins = Add(_collectedCoins, yield);
  // Raised after the total is stored, so listeners that read the record see the new value.
  OnLootUpdated.Raise();
}

void PlayerLoot::CollectPart(int yield) {
  RequirePlaying("Cannot collect part as the level is not currently playing.");
  _collectedParts = Add(_collectedParts, yield);
  OnLootUpdated.Raise();
}

void PlayerLoot::CollectPowerCore(int yield) {
  RequirePlaying("Cannot collect power cores as the level is not currently playing.");
  _collectedPowerCores = Add(_collectedPowerCores, yield);
  OnLootUpdated.Raise();
}

void PlayerLoot::CollectMaterial(const std::string& type, int quantity) {
  // Pick-ups of the same type stay separate entries and are not summed. No event is raised, unlike
  // for coins, parts and power cores.
  _collectedMaterials.push_back({type, quantity});
}

void PlayerLoot::KillEnemy() {
  RequirePlaying("Cannot kill enemy as the level is not currently playing.");
  _killedEnemies = Add(_killedEnemies, 1);
}

void PlayerLoot::UseMissile() {
  RequirePlaying("Cannot use missile as the level is not currently playing.");
  _usedMissiles = Add(_usedMissiles, 1);
}

void PlayerLoot::UseShotgun() {
  RequirePlaying("Cannot use shotgun as the level is not currently playing.");
  _usedShotguns = Add(_usedShotguns, 1);
}

void PlayerLoot::UseWorkbench() {
  RequirePlaying("Cannot use workbench as the level is not currently playing.");
  _usedWorkbench = true;
}

void PlayerLoot::UseSkipAd() {
  RequirePlaying("Cannot use skip ad as the level is not currently playing.");
  _usedSkipAds = Add(_usedSkipAds, 1);
}

bool PlayerLoot::SkipAd(const PlayerLoadout& loadout) {
  // This path uses no token and skips the playing check, so it succeeds in any state.
  if (loadout.SkipAllAds) return true;
  // The loadout's token count is never lowered during the run; the run's own count is compared
  // with it. With 2 tokens, the first two calls return true and the third returns false.
  if (_usedSkipAds >= loadout.SkipAds) return false;
  UseSkipAd();
  return true;
}

void PlayerLoot::ClaimRewardedChest() {
  RequirePlaying("Cannot claim rewarded chest as the level is not currently playing.");
  // The flag is only ever switched off here; a claim cannot bring back a material chest that was
  // not due.
  if (_claimingRewardedChestsPreventsDroppingMaterialChest) _dropMaterialChest = false;
}

void PlayerLoot::Victory() {
  RequirePlaying("The level is not currently playing.");
  _state = PlayerLootState::Victory;
}

void PlayerLoot::Defeat(bool lootCollected) {
  RequirePlaying("The level is not currently playing.");
  if (!lootCollected) {
    _collectedCoins = _collectedParts = _collectedPowerCores = 0;
    _collectedMaterials.clear();
  }
  _state = PlayerLootState::Defeat;
}

void PlayerLoot::Clear() {
  _state = PlayerLootState::Empty;
  _resultSaved = false;
  _level = -1;
  _dropMaterialChest = false;
  _claimingRewardedChestsPreventsDroppingMaterialChest = false;
  ResetCounts();
}

}  // namespace planetbot

namespace planetbot {

void PlayerLoot::Abandon() {
  // Clear zeroes the token count, so it has to be read first. After 2 spent tokens the record ends
  // as Abandoned with level -1, 2 used skip ads and all else reset.
  const int spent = _usedSkipAds;
  Clear();
  if (spent <= 0) return;
  _state = PlayerLootState::Abandoned;
  _usedSkipAds = spent;
}

}  // namespace planetbot
