#pragma once

#include <string>

#include "platform/core/Reflection.h"

namespace planetbot {

/// One planet: where its scenes live and its loading pictures.
struct PlanetConfig {
  std::string Name;
  std::string Root;              ///< scene path prefix; scene names are appended verbatim
  std::string Environment;       ///< environment scene name (path = Root + Environment)
  std::string LoaderImageName1;  ///< loading picture of `Variant1` locations
  std::string LoaderImageName2;  ///< loading picture of `Variant2` locations

  static void Describe(pb::Fields<PlanetConfig>& f) {
    f.Field("Name", &PlanetConfig::Name)
        .Field("Root", &PlanetConfig::Root)
        .Field("Environment", &PlanetConfig::Environment)
        .Field("LoaderImageName1", &PlanetConfig::LoaderImageName1)
        .Field("LoaderImageName2", &PlanetConfig::LoaderImageName2);
  }
};

}  // namespace planetbot
