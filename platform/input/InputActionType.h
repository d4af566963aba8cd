#pragma once

#include <cstdint>

namespace pb {

/// What an input action reports.
enum class InputActionType : int32_t {
  Button = 0,  ///< performed each time a bound control's value rises to the press point
  Value = 1,   ///< a value (float or 2D) read on demand from the strongest binding
};

}  // namespace pb
