/*
 * Decides whether a graphic can be hit and how opaque it is, combining its own settings with the
 * groups above it.
 */
#include "platform/canvas/CanvasGraphic.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"

namespace pb {

RectTransform* CanvasGraphic::GetRectTransform() const {
  return GetComponent<RectTransform>();
}

bool CanvasGraphic::HitTest(Vector2 screenPoint) const {
  if (!RaycastTarget || !IsActiveAndEnabled()) return false;
  RectTransform* rect = GetRectTransform();
  if (!rect || !rect->ContainsScreenPoint(screenPoint)) return false;
  return CanvasGroup::EffectiveBlocksRaycasts(GetGameObject());
}

float CanvasGraphic::EffectiveAlpha() const {
  // A colour alpha of 0.8 under two groups at 0.5 gives 0.2.
  return Color.w * CanvasGroup::EffectiveAlpha(GetGameObject());
}

}  // namespace pb
