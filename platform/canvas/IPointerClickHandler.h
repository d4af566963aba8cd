#pragma once

#include "platform/canvas/PointerEventData.h"

namespace pb {

/// Told when a pointer goes down and up on the object without dragging.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace pb
