#pragma once

#include <cstdint>

namespace planetbot {

/// Which track the menu music plays.
enum class MainMenuMusicScene : int32_t { MainMenu = 0, RankUp = 1, Chest = 2 };

}  // namespace planetbot
