#pragma once

#include "platform/canvas/PointerEventData.h"

namespace pb {

/// Told when a pointer that went down on the object goes up, wherever it is then.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace pb
