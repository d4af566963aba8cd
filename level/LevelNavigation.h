#pragma once

#include <string>

namespace pb {
struct NavMeshSettings;
}

namespace planetbot {

/// Builds the level's navigation mesh over the assembled sections and says what it built,
/// for the log.
class LevelNavigation {
 public:
  /// `settings` null: the platform's content defaults.
  static std::string Build(const pb::NavMeshSettings* settings);
};

}  // namespace planetbot
