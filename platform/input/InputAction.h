#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/input/InputActionType.h"
#include "platform/input/InputBinding.h"

namespace pb {

class InputSystem;

/// A game action fed by one or more bindings (an on-screen control, a key, a stick). Held
/// as a field of the component that uses it and written in content:
///
///   "_moveAction": { "Type": 1, "Bindings": [ { "Path": "<Gamepad>/leftStick" },
///                    { "Up": "<Keyboard>/w", "Down": "<Keyboard>/s", "Left": "<Keyboard>/a", "Right":
///                    "<Keyboard>/d" } ] }
///
/// It does nothing until enabled; its component enables it when it is enabled itself and
/// disables it when disabled. A button action is performed each time one of its bound
/// controls rises from below `PressPoint` to `PressPoint` or above. A value action reads the
/// binding with the largest value, the first of equal ones.
class InputAction {
 public:
  InputActionType Type = InputActionType::Button;
  std::vector<InputBinding> Bindings;
  float PressPoint = 0.5f;  ///< control value at which a button action is performed, > 0

  /// Raised when a button action is performed, inside the control write that caused it.
  Event<InputAction&> Performed;

  InputAction() = default;
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  /// Starts listening to the running engine's input system; nothing when already enabled.
  void Enable();
  void Disable();
  bool Enabled() const { return _system != nullptr; }

  /// The strongest binding's value; (0, 0) while disabled.
  Vector2 ReadVector2() const;
  /// The x of `ReadVector2`.
  float ReadFloat() const { return ReadVector2().x; }

  static void Describe(Fields<InputAction>& f) {
    f.Field("Type", &InputAction::Type)
        .Field("Bindings", &InputAction::Bindings)
        .Field("PressPoint", &InputAction::PressPoint);
  }

 private:
  friend class InputSystem;
  /// A bound control changed from `before` to `after`.
  void ControlChanged(const std::string& path, Vector2 before, Vector2 after);
  /// The input system is going away.
  void Forget() { _system = nullptr; }

  InputSystem* _system = nullptr;  // the system this action is registered with while enabled
};

}  // namespace pb
