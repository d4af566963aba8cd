#pragma once

#include <string>
#include <vector>

#include "platform/core/Reflection.h"

namespace planetbot {

/// One playable run: section scenes in order and the stage's flags.
struct StageConfig {
  std::vector<std::string> Sections;  ///< section scene names, relative to the planet's Root
  bool HardStage = false;
  bool BossFight = false;
  bool ArenaMusic = false;      ///< the level music plays the arena tracks
  bool BombDefuse = false;      ///< the stage shows the bomb countdown
  float SecondsToExplode = 60;  ///< seconds, > 0; length of that countdown

  bool DropMaterialChest() const { return HardStage || BossFight; }

  static void Describe(pb::Fields<StageConfig>& f) {
    f.Field("Sections", &StageConfig::Sections)
        .Field("HardStage", &StageConfig::HardStage)
        .Field("BossFight", &StageConfig::BossFight)
        .Field("ArenaMusic", &StageConfig::ArenaMusic)
        .Field("BombDefuse", &StageConfig::BombDefuse)
        .Field("SecondsToExplode", &StageConfig::SecondsToExplode);
  }
};

}  // namespace planetbot
