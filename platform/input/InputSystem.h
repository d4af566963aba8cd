#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/input/PointerInput.h"

namespace pb {

class Engine;
class InputAction;

/// The layers of the pointer surfaces that the platform makes, bottom to top.
namespace PointerLayers {
inline constexpr int Canvases = 0;
inline constexpr int Panels = 100;
}  // namespace PointerLayers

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
/// `PointerUp`, which raise `OnPointer` at once (every listener hears every report), and then
/// go to the pointer surfaces (`AddPointerReceiver`): a press is offered to the surfaces from
/// the highest layer down, the first that takes it owns that pointer, and the pointer's moves
/// and release go to that surface alone. So document UI panels (`PointerLayers::Panels`) hit
/// at the point take a finger before the canvases under them (`PointerLayers::Canvases`).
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
  /// Told whether it takes a report: a press or a move of a pointer nobody owns is offered
  /// to the surfaces in turn until one takes it; a surface is told the moves and the release
  /// of a pointer it owns whatever it answers.
  using PointerReceiver = std::function<bool(const PointerInput&)>;

  Event<const PointerInput&> OnPointer;
  /// Adds a pointer surface until the subscription is reset. Higher layers are offered a
  /// report first; on one layer, the surface added first. A receiver that throws is logged
  /// and counts as not taking the report.
  [[nodiscard]] Subscription AddPointerReceiver(int layer, PointerReceiver receiver);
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

  struct Receiver : detail::ListenerBase {
    int Layer = 0;
    PointerReceiver Take;
  };
  void Route(const PointerInput& input);
  static bool Offer(Receiver& receiver, const PointerInput& input);

  std::map<std::string, Vector2> _controls;
  std::vector<std::shared_ptr<Receiver>> _receivers;  // highest layer first, then in order added
  std::map<int, std::weak_ptr<Receiver>> _pointerOwners;
  std::map<int, Vector2> _downPointers;
  std::vector<InputAction*> _actions;  // enabled actions; each removes itself when disabled
};

}  // namespace pb
