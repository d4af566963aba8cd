/*
 * Recomputes the scale factor of the canvas on the same object, first on waking and then on each
 * update; without a canvas, or with a world-space one, it changes nothing.
 */
#include "platform/canvas/CanvasScaler.h"

#include "platform/canvas/Canvas.h"
#include "platform/core/ComponentRegistry.h"

namespace pb {

PB_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Awake() {
  Apply();
}

void CanvasScaler::Update() {
  Apply();
}

void CanvasScaler::Apply() {
  auto* canvas = GetComponent<Canvas>();
  if (!canvas || canvas->RenderMode != CanvasRenderMode::ScreenSpace) return;
  canvas->ScaleFactor = Mathf::MatchedScale(Canvas::ScreenSize(), {ReferenceWidth, ReferenceHeight}, Match);
}

}  // namespace pb
