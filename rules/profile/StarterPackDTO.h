#pragma once

#include <cstdint>

namespace planetbot {

struct StarterPackDTO {
  bool Available = false;
  int64_t SecondsToExpire = 0;  ///< seconds when the profile was sent
};

}  // namespace planetbot
