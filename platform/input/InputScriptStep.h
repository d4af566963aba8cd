#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/input/InputScriptAction.h"

namespace pb {

/// One timed step of an input script. In a script file:
///
///   { "At": 1.5, "Action": "PointerDown", "Pointer": 0, "Position": [200, 300] }
///   { "At": 2.0, "Action": "Value", "Path": "<Gamepad>/leftStick", "Value": [1, 0] }
///   { "At": 2.5, "Action": "Value", "Path": "<Keyboard>/space", "Value": 1 }
struct InputScriptStep {
  float At = 0;  ///< real seconds after the script starts, >= 0, not below the previous step's
  InputScriptAction Action = InputScriptAction::PointerDown;
  int Pointer = 0;         ///< pointer id of a pointer step
  Vector2 Position{0, 0};  ///< screen pixels from the bottom left, of a pointer step
  std::string Path;        ///< control path of a value step
  Vector2 Value{0, 0};     ///< value of a value step; a single number is (number, 0)
};

}  // namespace pb
