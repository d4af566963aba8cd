#pragma once

#include <string>

#include "platform/core/Reflection.h"

namespace pb {

/// A sound as content ("Audio/Ui/ButtonTap"): headless, only its name and length matter.
struct AudioClip {
  std::string Name;
  float Length = 0;  ///< seconds, >= 0

  static void Describe(Fields<AudioClip>& f) {
    f.Field("Name", &AudioClip::Name).Field("Length", &AudioClip::Length);
  }
};

}  // namespace pb
