#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/core/Reflection.h"
#include "rules/campaign/LoaderImageVariant.h"

namespace planetbot {

/// The location a level shows on the level map.
struct LocationConfig {
  std::string Name;
  std::string Diorama1;        ///< sprite name
  std::string Diorama2;        ///< sprite name
  glm::vec4 StartColor{1.0f};  ///< RGBA 0..1, one end of the map page's gradient
  glm::vec4 EndColor{1.0f};    ///< RGBA 0..1, the other end
  planetbot::LoaderImageVariant LoaderImageVariant = planetbot::LoaderImageVariant::Variant1;

  static void Describe(pb::Fields<LocationConfig>& f) {
    f.Field("Name", &LocationConfig::Name)
        .Field("Diorama1", &LocationConfig::Diorama1)
        .Field("Diorama2", &LocationConfig::Diorama2)
        .Field("StartColor", &LocationConfig::StartColor)
        .Field("EndColor", &LocationConfig::EndColor)
        .Field("LoaderImageVariant", &LocationConfig::LoaderImageVariant);
  }
};

}  // namespace planetbot
