#pragma once

#include "platform/canvas/PointerEventData.h"

namespace pb {

/// Told when a pointer goes down on the object (or a child without its own handler).
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace pb
