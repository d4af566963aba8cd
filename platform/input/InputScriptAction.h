#pragma once

#include <cstdint>

namespace pb {

/// What one step of an input script does.
enum class InputScriptAction : int32_t {
  PointerDown = 0,  ///< a finger lands at `Position`
  PointerMove = 1,  ///< the finger moves to `Position`
  PointerUp = 2,    ///< the finger lifts at `Position`
  Value = 3,        ///< `Value` is written to the control at `Path` (a stick, a button, a key)
};

}  // namespace pb
