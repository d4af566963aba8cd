#pragma once

#include "platform/canvas/PointerEventData.h"

namespace pb {

/// Told when a pointer comes over the object or one of its children.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

}  // namespace pb
