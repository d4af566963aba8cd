#pragma once

#include <cstdint>

namespace pb {

/// Where a canvas is drawn.
enum class CanvasRenderMode : int32_t {
  ScreenSpace = 0,  ///< over the screen; its root rect is the screen divided by the scale factor
  WorldSpace = 1,   ///< a rect in the world, placed by its object's transform; takes no pointers
};

}  // namespace pb
