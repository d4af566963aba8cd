/*
 * Forwards a click to the content listeners, provided the button is interactable, enabled and
 * active.
 */
#include "platform/canvas/CanvasButton.h"

#include "platform/core/ComponentRegistry.h"

namespace pb {

PB_REGISTER_COMPONENT(CanvasButton);

void CanvasButton::OnPointerClick(const PointerEventData& /*eventData*/) {
  if (Interactable && IsActiveAndEnabled()) OnClick.Invoke();
}

}  // namespace pb
