#pragma once

#include <memory>
#include <vector>

#include "platform/core/Content.h"
#include "platform/core/Reflection.h"
#include "rules/campaign/LevelConfig.h"
#include "rules/campaign/PlanetConfig.h"
#include "rules/campaign/PlanetName.h"

namespace planetbot {

/// The campaign ("Config/StoryConfig"). The player level is a global stage index counted
/// from 0 over the stages of `Levels` in order.
struct StoryConfig {
  std::shared_ptr<const PlanetConfig> Frio;
  std::shared_ptr<const PlanetConfig> Taren;
  std::shared_ptr<const PlanetConfig> Sotaka;
  std::vector<std::shared_ptr<const LevelConfig>> Levels;  ///< in play order

  /// Player level of the last stage; -1 without levels.
  int GetMaxPlayerLevel() const;
  /// The level and stage a player level designates; false and both empty outside 0..max.
  /// The stage shares ownership with its level.
  bool FindCurrentLevel(int playerLevel, std::shared_ptr<const LevelConfig>& level,
                        std::shared_ptr<const StageConfig>& stage) const;
  /// Indices of the level in `Levels` and of the stage within it; false and -1, -1 when not
  /// found. `clampToMax` lowers a player level beyond the story to the last stage.
  bool FindCurrentStage(int playerLevel, int& level, int& stage, bool clampToMax) const;
  /// Raises "Planet not found." for a value outside 1..3.
  const PlanetConfig& GetPlanet(PlanetName planet) const;
  /// Whether the level's one chest is the rewarded kind.
  bool SpawnRewardedChest(int playerLevel) const;

  static void Describe(pb::Fields<StoryConfig>& f) {
    f.Field("Frio", &StoryConfig::Frio)
        .Field("Taren", &StoryConfig::Taren)
        .Field("Sotaka", &StoryConfig::Sotaka)
        .Field("Levels", &StoryConfig::Levels);
  }
};

}  // namespace planetbot
