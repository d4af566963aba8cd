#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Object.h"
#include "platform/presentation/Tween.h"

namespace planetbot {

/// The canvas-group fades the in-level panels share. Each reads and writes the group through
/// its handle, so a group destroyed while a fade runs is never touched.
struct CanvasGroupFade {
  /// A fade of the group's alpha to `to` in `duration` seconds on the game clock.
  static pb::Tween To(const pb::Handle<pb::CanvasGroup>& group, float to, float duration);
  /// Hides the group at once: alpha 0, not interactable, not hit-testable; nothing for none.
  static void Hide(const pb::Handle<pb::CanvasGroup>& group);
};

}  // namespace planetbot
