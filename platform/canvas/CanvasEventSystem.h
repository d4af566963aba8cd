#pragma once

#include <map>
#include <vector>

#include "platform/canvas/PointerEventData.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/input/PointerInput.h"

namespace pb {

class CanvasGraphic;
class Engine;
class GameObject;

/// Turns the input system's pointers into canvas widget events (one per engine, made by the
/// first canvas). Each report is handled at once, inside the input call that raised it. It is
/// the input system's lowest pointer surface (`PointerLayers::Canvases`): a finger that a
/// document panel took never reaches it.
///
/// Hit-testing runs in draw order from the top: screen-space canvases by sorting order, and
/// in each the graphics in hierarchy order (a later one is drawn over an earlier one); the
/// first raycast target under the pointer is the hit. Events go to the hit object or the
/// nearest ancestor with a handler of their kind. Down, drag and click targets are chosen
/// when the pointer goes down, only among interactable widgets; up and drag then follow that
/// pointer wherever it goes, so a press always ends where it began even if its panel is hidden
/// meanwhile. A click needs the pointer to go up over the same click target, still
/// interactable, without having dragged. The drag target hears `OnBeginDrag` when the
/// pointer passes the drag threshold, then `OnDrag` on each move, and `OnEndDrag` when it
/// goes up. Pending canvas layouts are rebuilt before each report is hit-tested.
class CanvasEventSystem {
 public:
  explicit CanvasEventSystem(Engine& engine);
  CanvasEventSystem(const CanvasEventSystem&) = delete;
  CanvasEventSystem& operator=(const CanvasEventSystem&) = delete;

  float DragThreshold = 10;  ///< screen pixels a pressed pointer must move before it drags, >= 0

  /// The topmost raycast target under a screen point, or null.
  static CanvasGraphic* Raycast(Vector2 screenPoint);
  void HandlePointer(const PointerInput& input);

 private:
  struct PointerState {
    bool Down = false;
    bool Dragging = false;
    Vector2 PressPosition{0, 0};
    Vector2 LastPosition{0, 0};
    Handle<GameObject> Press, Drag, Click;
    std::vector<Handle<GameObject>> Hovered;  // the hit object and its ancestors, deepest first
  };

  void UpdateHover(PointerState& state, GameObject* hit, const PointerEventData& data);

  std::map<int, PointerState> _pointers;
  Subscription _subscription;
};

}  // namespace pb
