#pragma once

#include <cstdint>

namespace pb {

/// What one step of an input script does.
enum class InputScriptAction : int32_t {
  PointerDown = 0,  ///< a finger lands at `Position`
  PointerMove = 1,  ///< the finger moves to `Position`
  PointerUp = 2,    ///< the finger lifts at `Position`
  Value = 3,        ///< `Value` is written to the control at `Path` (a stick, a button, a key)
  WaitScene = 4,    ///< waits until the scene `Scene` is loaded and active
  WaitElement = 5,  ///< waits until `Element` (or `Object`) is shown and settled
  WaitText = 6,     ///< waits until the label or button `Element` reads `Text`
  Tap = 7,          ///< presses and releases at the centre of `Element` (or `Object`) plus `Offset`
  Quit = 8,         ///< asks the engine to stop at the end of the frame
};

}  // namespace pb
