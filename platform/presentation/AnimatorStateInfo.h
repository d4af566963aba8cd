#pragma once

#include <string>

namespace pb {

/// What an animator is playing.
struct AnimatorStateInfo {
  std::string Name;
  std::string Tag;
  float Length = 0;          ///< seconds of the clip
  float NormalizedTime = 0;  ///< clip passes so far: 0.5 halfway through the first, 1.5 through the second
  bool Loop = false;

  bool IsName(const std::string& name) const { return Name == name; }
  bool IsTag(const std::string& tag) const { return Tag == tag; }
};

}  // namespace pb
