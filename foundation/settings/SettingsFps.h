#pragma once

#include <cstdint>

namespace planetbot {

/// The frame rates the settings offer; the value is the frame rate itself.
enum class SettingsFps : int32_t { Fps30 = 30, Fps60 = 60 };

}  // namespace planetbot
