#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace planetbot {

/// The robot's missile. Its explosion is announced with the point where it went off; the
/// enemies' sensors hear it as an alert.
class PlayerMissile {
 public:
  static inline pb::Event<pb::Vector3> OnExplode;
};

}  // namespace planetbot
