#pragma once

#include <string>

namespace planetbot {

/// The four scene paths of the game.
struct SceneName {
  static inline const std::string Splash = "Game/Scenes/Splash";
  static inline const std::string MainMenu = "Game/Scenes/MainMenu";
  static inline const std::string Game = "Game/Scenes/Game";
  static inline const std::string Loader = "Game/Scenes/Loader";
};

}  // namespace planetbot
