/*
 * Forwards press, drag and release to the stick, resolving the handle anew for each event, so one
 * that arrives while the stick is missing, disabled or inactive is dropped, a release included.
 */
#include "hud/JoystickTouchArea.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(JoystickTouchArea);

void JoystickTouchArea::OnPointerDown(const pb::PointerEventData& eventData) {
  if (auto* j = _joystick.Get(); j && j->IsActiveAndEnabled()) j->OnPointerDown(eventData);
}

void JoystickTouchArea::OnDrag(const pb::PointerEventData& eventData) {
  if (auto* j = _joystick.Get(); j && j->IsActiveAndEnabled()) j->OnDrag(eventData);
}

void JoystickTouchArea::OnPointerUp(const pb::PointerEventData& eventData) {
  if (auto* j = _joystick.Get(); j && j->IsActiveAndEnabled()) j->OnPointerUp(eventData);
}

}  // namespace planetbot
