#pragma once

#include "platform/core/Math.h"

namespace planetbot {

/// What the unlock reveal's element layer tells the components of its object.
class IUnlockTabEvents {
 public:
  virtual ~IUnlockTabEvents() = default;
  /// A tap on the reveal; `iconPosition` is the centre of its icon, in panel units.
  virtual void OnCloseClick(pb::Vector2 iconPosition) = 0;
};

}  // namespace planetbot
