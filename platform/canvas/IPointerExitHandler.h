#pragma once

#include "platform/canvas/PointerEventData.h"

namespace pb {

/// Told when a pointer leaves the object and its children (a finger also leaves when it lifts).
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

}  // namespace pb
