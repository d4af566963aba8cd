#pragma once

#include <string>

namespace pb {
class GameObject;
}

namespace planetbot {

/// Builds the level's navigation mesh over the assembled sections, with the surface settings
/// of the level loader's object, and says what it built (for the log).
class LevelNavigation {
 public:
  static std::string Build(pb::GameObject& loaderObject);
};

}  // namespace planetbot
