#pragma once

#include <cstdint>

namespace planetbot {

/// How an attack button shows (set by the tutorials).
enum class AttackButtonStyle : int32_t {
  Default = 0,   ///< shown and touchable
  Tutorial = 1,  ///< shown, touchable, with the ready ripple repeating as a hint
  Hidden = 2,    ///< not shown; its action raises nothing
  Disabled = 3,  ///< shown, but takes no touches and writes nothing
};

}  // namespace planetbot
