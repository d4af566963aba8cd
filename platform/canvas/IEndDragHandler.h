#pragma once

#include "platform/canvas/PointerEventData.h"

namespace pb {

/// Told once when a dragging pointer goes up, wherever it is then.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace pb
