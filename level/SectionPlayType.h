#pragma once

#include <cstdint>

namespace planetbot {

/// What kind of stretch a section is; the level controller switches the interface by it.
enum class SectionPlayType : int32_t { Shooting = 0, Obstacle = 1, Start = 2, End = 3, Bridge = 4 };

}  // namespace planetbot
