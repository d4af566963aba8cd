#pragma once

#include <cstdint>

namespace planetbot {

/// The side of the screen the attack buttons sit on.
enum class SettingsButtonsPosition : int32_t { LeftHanded = 0, RightHanded = 1 };

}  // namespace planetbot
