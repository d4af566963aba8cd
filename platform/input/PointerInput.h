#pragma once

#include "platform/core/Math.h"
#include "platform/input/PointerPhase.h"

namespace pb {

/// One raw pointer report: which pointer, what it did, and where, in screen pixels from the
/// bottom left corner.
struct PointerInput {
  int PointerId = 0;
  PointerPhase Phase = PointerPhase::Down;
  Vector2 Position{0, 0};
};

}  // namespace pb
