#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace pb {

/// Fades and gates a whole widget subtree. `Alpha` multiplies the alpha of every graphic
/// below; with `BlocksRaycasts` off no graphic below is hit by pointers (they fall through to
/// what lies beneath); with `Interactable` off graphics below are still hit (a touch does not
/// fall through) but their handlers are not told. Groups above multiply and gate too.
class CanvasGroup : public Component {
 public:
  float Alpha = 1;  ///< 0..1
  bool Interactable = true;
  bool BlocksRaycasts = true;

  /// Product of the alphas of every enabled group on `object` and above it.
  static float EffectiveAlpha(const GameObject& object);
  static bool EffectiveInteractable(const GameObject& object);
  static bool EffectiveBlocksRaycasts(const GameObject& object);

  static void Describe(Fields<CanvasGroup>& f) {
    f.Field("Alpha", &CanvasGroup::Alpha)
        .Field("Interactable", &CanvasGroup::Interactable)
        .Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
  }
};

}  // namespace pb
