#pragma once

#include "platform/core/Component.h"

namespace planetbot {

/// What a feedback player needs of the in-level hit flash: restart it. The level's HUD
/// provides the overlay (its fade in and out) by deriving from this.
class HitFlashOverlay : public pb::Component {
 public:
  /// Restarts the full-screen hit flash and returns at once.
  virtual void Play() = 0;
};

}  // namespace planetbot
