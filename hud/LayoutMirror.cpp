/*
 * Reflects each rect within its parent: anchors 0.1 to 0.3 become 0.7 to 0.9, the old minimum
 * being saved before it is overwritten.
 */
#include "hud/LayoutMirror.h"

#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"

namespace planetbot {

void LayoutMirror::MirrorHorizontally(pb::GameObject& root) {
  for (pb::RectTransform* r : root.GetComponentsInChildren<pb::RectTransform>(true)) {
    float minX = r->AnchorMin.x;
    r->AnchorMin.x = 1 - r->AnchorMax.x;
    r->AnchorMax.x = 1 - minX;
    r->Pivot.x = 1 - r->Pivot.x;
    r->AnchoredPosition.x = -r->AnchoredPosition.x;
  }
}

}  // namespace planetbot
