#pragma once

#include <cstdint>

namespace pb {

/// The step of a pointer (a finger or the mouse) reported by the input system.
enum class PointerPhase : int32_t { Down = 0, Move = 1, Up = 2 };

}  // namespace pb
