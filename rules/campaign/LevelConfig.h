#pragma once

#include <memory>
#include <vector>

#include "platform/core/Content.h"
#include "platform/core/Reflection.h"
#include "rules/campaign/LocationConfig.h"
#include "rules/campaign/PlanetName.h"
#include "rules/campaign/StageConfig.h"

namespace planetbot {

/// One level of the campaign: its planet, its location and its stages in play order.
struct LevelConfig {
  PlanetName Planet = PlanetName::Frio;
  std::shared_ptr<const LocationConfig> Location;
  std::vector<StageConfig> Stages;  ///< one or more

  static void Describe(pb::Fields<LevelConfig>& f) {
    f.Field("Planet", &LevelConfig::Planet)
        .Field("Location", &LevelConfig::Location)
        .Field("Stages", &LevelConfig::Stages);
  }
};

}  // namespace planetbot
