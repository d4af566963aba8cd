#pragma once

#include "platform/canvas/PointerEventData.h"

namespace pb {

/// Told on each move of a pointer that went down on the object, once it has passed the drag threshold.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace pb
