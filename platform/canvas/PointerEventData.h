#pragma once

#include "platform/core/Math.h"

namespace pb {

class GameObject;

/// What a canvas widget is told about a pointer. Positions are screen pixels from the
/// bottom left; turn them into local points with `RectTransform::ScreenPointToLocalPoint`.
struct PointerEventData {
  int PointerId = 0;
  Vector2 Position{0, 0};
  Vector2 PressPosition{0, 0};  ///< where the pointer went down
  Vector2 Delta{0, 0};          ///< movement since the previous report of this pointer
  bool Dragging = false;        ///< the pointer has moved past the drag threshold since it went down
  GameObject* Hit = nullptr;    ///< the object whose graphic lies under the pointer, or null
};

}  // namespace pb
