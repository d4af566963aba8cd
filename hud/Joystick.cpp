/*
 * Turns one finger's movement into a stick deflection. The stick's own pointer events and the
 * drags handed over by buttons meet in `BeginInteraction`, `HandleDrag` and `EndInteraction`,
 * where `_ownedPointerId` decides whose input counts. Points are local to the canvas rect by then.
 */
#include "hud/Joystick.h"

#include <glm/geometric.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Joystick);

void Joystick::Awake() {
  _rectTransform = GetComponent<pb::RectTransform>();
  _image = GetComponent<pb::CanvasImage>();
}

void Joystick::Start() {
  if (auto* base = _backgroundRectTransform.Get()) base->GetGameObject().SetActive(false);
  if (auto* image = _image.Get()) image->SetEnabled(false);
}

bool Joystick::Active() const {
  auto* image = _image.Get();
  // The image is switched on by the first drag, not by the touch, so a resting finger leaves this
  // false.
  return image && image->GetEnabled();
}

bool Joystick::ToLocal(pb::Vector2 screenPoint, pb::Vector2& local) const {
  auto* canvas = _canvasRectTransform.Get();
  return canvas && canvas->ScreenPointToLocalPoint(screenPoint, local);
}

void Joystick::OnPointerDown(const pb::PointerEventData& eventData) {
  pb::Vector2 local;
  // A point that cannot be converted is dropped before the finger can claim the stick.
  if (!ToLocal(eventData.Position, local)) return;
  BeginInteraction(local, eventData.PointerId);
}

void Joystick::OnDrag(const pb::PointerEventData& eventData) {
  pb::Vector2 local;
  if (!ToLocal(eventData.Position, local)) return;
  HandleDrag(_originPosition, local, eventData.PointerId);
}

void Joystick::OnPointerUp(const pb::PointerEventData& eventData) {
  EndInteraction(eventData.PointerId);
}

void Joystick::BeginInteraction(pb::Vector2 origin, int pointerId) {
  // The first pointer claims the stick. The owner may begin again, which only moves the origin and
  // base; handed-over drags rely on this, as they begin anew on every call.
  if (!_ownedPointerId) _ownedPointerId = pointerId;
  if (*_ownedPointerId != pointerId) return;
  _originPosition = origin;
  if (auto* base = _backgroundRectTransform.Get()) {
    base->AnchoredPosition = origin;
    base->GetGameObject().SetActive(true);
  }
}

void Joystick::HandleDrag(pb::Vector2 origin, pb::Vector2 point, int pointerId) {
  // An empty owner equals no id, so a drag without an earlier begin is ignored too.
  if (_ownedPointerId != pointerId) return;
  if (auto* image = _image.Get()) image->SetEnabled(true);
  pb::Vector2 delta = point - origin;
  float length = glm::length(delta);
  // With a range of 182, a drag of (364, 0) is halved to (182, 0) and sent as (1, 0); a drag of
  // (91, 0) stays as it is and sends (0.5, 0).
  if (length > _movementRange) delta *= _movementRange / length;
  if (auto* knob = _rectTransform.Get()) knob->AnchoredPosition = origin + delta;
  SendValueToControl(_movementRange > 0 ? delta / _movementRange : pb::Vector2(0, 0));
}

void Joystick::EndInteraction(int pointerId) {
  if (_ownedPointerId != pointerId) return;
  if (auto* base = _backgroundRectTransform.Get()) base->GetGameObject().SetActive(false);
  if (auto* image = _image.Get()) image->SetEnabled(false);
  // The control would otherwise keep the last deflection after the finger lifts.
  SendValueToControl(pb::Vector2(0, 0));
  _ownedPointerId.reset();
}

void Joystick::ReceiveDragFromTriggerButton(pb::Vector2 origin, pb::Vector2 dragPosition, int pointerId) {
  BeginInteraction(origin, pointerId);
  HandleDrag(origin, dragPosition, pointerId);
}

void Joystick::EndDragFromTriggerButton(int pointerId) {
  EndInteraction(pointerId);
}

}  // namespace planetbot
