/*
 * Reads the level's difficulty flags once and turns them into multipliers for enemy values. Awake
 * makes the component the shared instance that the static calls go through and passes the aggro
 * state on to the hazards; OnDestroy withdraws both.
 */
#include "enemies/core/EnemyScaler.h"

#include <algorithm>

#include "backend/run/PlayerLoadout.h"
#include "level/HazardAggro.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "rules/catalogue/InventoryConfig.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemyScaler);

void EnemyScaler::Awake() {
  _instance = this;
  _missingReported = false;
  // Hit points are scaled once, when each enemy is created: the flags must be in place before
  // the first enemy, so they are read here rather than at the first frame.
  const PlayerLoadout& loadout = PlayerLoadout::Instance();
  std::shared_ptr<const LevelConfig> level;
  std::shared_ptr<const StageConfig> stage;
  // If the lookup fails or yields no stage, both stage flags stay false and so does Aggro().
  if (_storyConfig && _storyConfig->FindCurrentLevel(loadout.Level, level, stage) && stage) {
    _hardStage = stage->HardStage;
    _bossStage = stage->BossFight;
  }
  _belowOptimalPower = loadout.PlayerBelowOptiomalPower;
  // Must follow the flag assignments above, since Aggro() is computed from them.
  HazardAggro::Set(Aggro());
  pb::Log::Info(_belowOptimalPower ? "Player below optimal power." : "Player above optimal power.");
}

void EnemyScaler::OnDestroy() {
  // A scaler that is no longer the registered one must not clear its successor's registration or
  // aggro state.
  if (!_instance.Is(this)) return;
  _instance.Reset();
  HazardAggro::Set(false);
}

float EnemyScaler::ScaleFloat(float value) const {
  int level = PlayerLoadout::Instance().Level;
  // Level 7 turns 100 into 100 + 0.1 * 3 * 100 = 130, and a modifier of 1.5 makes that 195. Levels
  // up to 4 add nothing.
  float result = value + PerPlayerLevelScaler * static_cast<float>(std::max(0, level - 4)) * value;
  if (_belowOptimalPower) result *= _belowOptimalPowerModifier;
  return result;
}

float EnemyScaler::Scale(float value) {
  if (auto* scaler = Instance()) return scaler->ScaleFloat(value);
  if (!_missingReported) {
    _missingReported = true;
    pb::Log::Error("No enemy scaler in the level: enemy values are not scaled.");
  }
  return value;
}

bool EnemyScaler::AggroNow() {
  auto* scaler = Instance();
  return scaler && scaler->Aggro();
}

int EnemyScaler::CalculateOptimalPower(int playerLevel, int baseOptimalPower) {
  return InventoryConfig::CalculateOptimalPower(playerLevel, baseOptimalPower);
}

}  // namespace planetbot
