/*
 * Turns a player level into a level and a stage within it, and picks a planet's settings.
 * FindCurrentStage does the walk over the levels; FindCurrentLevel and SpawnRewardedChest build on
 * it and turn its clamping off, so a player level past the story finds nothing there.
 */
#include "rules/campaign/StoryConfig.h"

#include <algorithm>

#include "platform/core/Errors.h"

namespace planetbot {

int StoryConfig::GetMaxPlayerLevel() const {
  int stages = 0;
  for (const auto& level : Levels)
    if (level) stages += static_cast<int>(level->Stages.size());
  return stages - 1;
}

// With levels of 5 and 4 stages, player level 6 skips the first level (passed becomes 5) and gives
// level 1, stage 1.
bool StoryConfig::FindCurrentStage(int playerLevel, int& level, int& stage, bool clampToMax) const {
  level = stage = -1;
  if (clampToMax) playerLevel = std::min(playerLevel, GetMaxPlayerLevel());
  if (playerLevel < 0) return false;
  int passed = 0;
  for (size_t i = 0; i < Levels.size(); ++i) {
    // A null level counts as having no stages, as in GetMaxPlayerLevel, so it can never be the one
    // returned.
    const int n = Levels[i] ? static_cast<int>(Levels[i]->Stages.size()) : 0;
    if (playerLevel < passed + n) {
      level = static_cast<int>(i);
      stage = playerLevel - passed;
      return true;
    }
    passed += n;
  }
  return false;
}

bool StoryConfig::FindCurrentLevel(int playerLevel, std::shared_ptr<const LevelConfig>& level,
                                   std::shared_ptr<const StageConfig>& stage) const {
  level.reset();
  stage.reset();
  int levelIndex = -1, stageIndex = -1;
  if (!FindCurrentStage(playerLevel, levelIndex, stageIndex, false)) return false;
  level = Levels[levelIndex];
  // This aliasing pointer refers to the stage inside the level's vector but holds the level's
  // reference count, so the stage stays valid after the caller drops `level`.
  stage = std::shared_ptr<const StageConfig>(level, &level->Stages[stageIndex]);
  return true;
}

const PlanetConfig& StoryConfig::GetPlanet(PlanetName planet) const {
  const PlanetConfig* found = nullptr;
  switch (planet) {
    case PlanetName::Frio:
      found = Frio.get();
      break;
    case PlanetName::Taren:
      found = Taren.get();
      break;
    case PlanetName::Sotaka:
      found = Sotaka.get();
      break;
  }
  // A planet asset that content failed to provide reads as not found rather than null.
  if (!found) throw pb::InvalidOperationError("Planet not found.");
  return *found;
}

// Player levels 0 to 3 never qualify; after that, stages 0, 2, 4 and so on of each level do.
bool StoryConfig::SpawnRewardedChest(int playerLevel) const {
  if (playerLevel <= 3) return false;
  int level = -1, stage = -1;
  if (!FindCurrentStage(playerLevel, level, stage, false)) return false;
  return stage % 2 == 0;
}

}  // namespace planetbot
