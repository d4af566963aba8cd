#pragma once

#include "platform/core/Event.h"

namespace planetbot {

/// The bomb defusing as the level's listeners hear it. The bomb's world marker raises
/// `OnDefusePart` on each defused part but the last; it derives from this class, so the
/// event also reads as its own.
class WorldBombEvents {
 public:
  static inline pb::Event<> OnDefusePart;
};

}  // namespace planetbot
