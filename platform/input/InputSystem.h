#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/input/PointerInput.h"

namespace pb {

class Engine;
class InputAction;

/// The engine's input system (one per engine: `Engine::GetSystem<InputSystem>()`).
///
/// It holds a virtual device: controls addressed by path ("<Gamepad>/leftStick",
/// "<Keyboard>/space"), each holding a two-dimensional value (a button or key uses x).
/// A control exists from its first write and reads (0, 0) before that.
///
/// A write reaches the enabled actions at once, inside the write call: a button action
/// bound to the control is performed before `WriteControl` returns. There is no queue, so
/// what a finger or a script does in a frame is seen by the game in that same frame, in the
/// order it was done.
///
/// Pointers (fingers, the mouse) are reported through `PointerDown`, `PointerMove` and
/// `PointerUp`, which raise `OnPointer` at once; the canvas event system listens to it.
class InputSystem {
 public:
  explicit InputSystem(Engine& engine);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  /// The running engine's input system.
  static InputSystem& Current();

  // ---- controls ----
  void WriteControl(const std::string& path, float value);
  void WriteControl(const std::string& path, Vector2 value);
  /// The control's value; (0, 0) for a control never written.
  Vector2 ReadControl(const std::string& path) const;
  /// Writes 1 (pressed) or 0 to the keyboard control "<Keyboard>/`key`".
  void SetKey(const std::string& key, bool pressed);
  /// Whether a control path has the form "<Device>/control".
  static bool IsValidPath(const std::string& path);

  // ---- pointers ----
  Event<const PointerInput&> OnPointer;
  void PointerDown(int pointerId, Vector2 screenPosition);
  /// A pointer that is not down may move too (a hovering mouse).
  void PointerMove(int pointerId, Vector2 screenPosition);
  void PointerUp(int pointerId, Vector2 screenPosition);
  bool IsPointerDown(int pointerId) const;

  // ---- actions (called by InputAction) ----
  void Register(InputAction& action);
  void Unregister(InputAction& action);
  int EnabledActionCount() const { return static_cast<int>(_actions.size()); }

 private:
  static void CheckPath(const std::string& path);
  static void CheckPosition(Vector2 position);
  void Write(const std::string& path, Vector2 value);

  std::map<std::string, Vector2> _controls;
  std::map<int, Vector2> _downPointers;
  std::vector<InputAction*> _actions;  // enabled actions; each removes itself when disabled
};

}  // namespace pb
