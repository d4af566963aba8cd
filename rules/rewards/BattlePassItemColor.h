#pragma once

#include <cstdint>

namespace planetbot {

/// Colour of a reward-track card; selects one of the card style classes.
enum class BattlePassItemColor : int32_t { Grey = 0, Gold = 1, Green = 2, Blue = 3, Purple = 4, Aqua = 5 };

}  // namespace planetbot
