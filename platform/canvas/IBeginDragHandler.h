#pragma once

#include "platform/canvas/PointerEventData.h"

namespace pb {

/// Told once when a pointer that went down on the object (or a child without its own drag
/// handler) passes the drag threshold, before its first `OnDrag`.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace pb
