#pragma once

#include <string>

#include "platform/core/Reflection.h"

namespace pb {

/// A haptic pattern as content ("Haptics/Hit"): headless, its name and length.
struct HapticPattern {
  std::string Name;
  float Duration = 0;  ///< seconds, >= 0

  static void Describe(Fields<HapticPattern>& f) {
    f.Field("Name", &HapticPattern::Name).Field("Duration", &HapticPattern::Duration);
  }
};

}  // namespace pb
