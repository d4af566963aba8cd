/*
 * Fades or hides a canvas group, looking it up through its handle at each access.
 */
#include "hud/CanvasGroupFade.h"

#include "platform/presentation/Tweens.h"

namespace planetbot {

pb::Tween CanvasGroupFade::To(const pb::Handle<pb::CanvasGroup>& group, float to, float duration) {
  // Only alpha changes here: a fade in after Hide leaves Interactable and BlocksRaycasts false
  // until the caller sets them.
  return pb::Tweens::To(
      [group] {
        auto* g = group.Get();
        return g ? g->Alpha : 0.0f;
      },
      [group](const float& a) {
        if (auto* g = group.Get()) g->Alpha = a;
      },
      to, duration);
}

void CanvasGroupFade::Hide(const pb::Handle<pb::CanvasGroup>& group) {
  if (auto* g = group.Get()) {
    g->Alpha = 0;
    g->Interactable = false;
    g->BlocksRaycasts = false;
  }
}

}  // namespace planetbot
