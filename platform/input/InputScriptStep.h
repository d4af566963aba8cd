#pragma once

#include <string>
#include <utility>

#include "platform/core/Math.h"
#include "platform/input/InputScriptAction.h"

namespace pb {

/// One timed step of an input script. In a script file:
///
///   { "At": 1.5, "Action": "PointerDown", "Pointer": 0, "Position": [200, 300] }
///   { "At": 2.0, "Action": "Value", "Path": "<Gamepad>/leftStick", "Value": [1, 0] }
///   { "At": 2.5, "Action": "Value", "Path": "<Keyboard>/space", "Value": 1 }
///   { "At": 0, "Action": "WaitScene", "Scene": "Game/Scenes/MainMenu", "Timeout": 60 }
///   { "At": 0.5, "Action": "Tap", "Element": "shop-tab" }
///
/// `At` counts real seconds from the script's start or from the end of the latest wait.
struct InputScriptStep {
  InputScriptStep() = default;
  /// A pointer or value step, as code writes one.
  InputScriptStep(float at, InputScriptAction action, int pointer, Vector2 position, std::string path,
                  Vector2 value)
      : At(at), Action(action), Pointer(pointer), Position(position), Path(std::move(path)), Value(value) {}

  float At = 0;  ///< real seconds after the start or the latest wait, >= 0, not below the previous step's
  InputScriptAction Action = InputScriptAction::PointerDown;
  int Pointer = 0;         ///< pointer id of a pointer step
  Vector2 Position{0, 0};  ///< screen pixels from the bottom left, of a pointer step
  std::string Path;        ///< control path of a value step
  Vector2 Value{0, 0};     ///< value of a value step; a single number is (number, 0)
  std::string Scene;       ///< scene path of a `WaitScene` step
  std::string Element;     ///< document element path ("alert-locked/close-button") of a target
  std::string Object;      ///< canvas object path (its `GetPathInHierarchy`) of a target
  std::string Text;        ///< the text a `WaitText` step waits for
  float Timeout = 0;       ///< real seconds a wait may take before the script stops with an error
  Vector2 Offset{0, 0};    ///< screen pixels added to a target's centre

  bool IsWait() const {
    return Action == InputScriptAction::WaitScene || Action == InputScriptAction::WaitElement ||
           Action == InputScriptAction::WaitText;
  }
  bool HasTarget() const { return !Element.empty() || !Object.empty(); }
};

}  // namespace pb
