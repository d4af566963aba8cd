/*
 * Turns a pointer's x into a value and the value back into the handle's place on its track. A
 * press captures the pointer, and moves count only while that capture lasts. Both directions use
 * the track width less the handle width as the travel, so they must change together.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace pb {

Slider::Slider() {
  AddClass("slider");
  _dragContainer = std::make_shared<VisualElement>();
  _dragContainer->SetName(DragContainerName);
  _dragContainer->AddClass("slider__drag-container");
  _dragger = std::make_shared<VisualElement>();
  _dragger->SetName(DraggerName);
  _dragger->AddClass("slider__dragger");
  // The handle is placed by the slider, not by the flow of its track.
  _dragger->SetStyle(StyleProperty::Position, static_cast<int>(PositionStyle::Absolute));
  AddPartTo(*_dragContainer, _dragger);
  AddPart(_dragContainer);
  _down = OnPointerDown.Subscribe([this](const PointerEvent& e) {
    if (e.CurrentTarget != this) return;
    CapturePointer(e.PointerId);
    SetFromPointer(e.Position);
  });
  _move = OnPointerMove.Subscribe([this](const PointerEvent& e) {
    if (e.CurrentTarget == this && HasPointerCapture(e.PointerId)) SetFromPointer(e.Position);
  });
  _up = OnPointerUp.Subscribe([this](const PointerEvent& e) {
    if (e.CurrentTarget == this) ReleasePointer(e.PointerId);
  });
}

void Slider::SetRange(float low, float high) {
  _low = low;
  _high = high;
  SetValue(_value);
}

void Slider::SetValue(float value) {
  float previous = _value;
  SetValueWithoutNotify(value);
  if (_value != previous) OnValueChanged.Raise(ValueChangedEvent{previous, _value, this});
}

void Slider::SetValueWithoutNotify(float value) {
  // The range may run downwards, but `std::clamp` needs its bounds in ascending order.
  _value = _low <= _high ? std::clamp(value, _low, _high) : std::clamp(value, _high, _low);
  // Moves the handle at once instead of waiting for the next layout.
  AfterLayout();
}

float Slider::Fraction() const {
  return _high == _low ? 0.0f : (_value - _low) / (_high - _low);
}

void Slider::SetFromPointer(Vector2 panelPoint) {
  UIRect track = _dragContainer->WorldBound();
  float handle = _dragger->Layout().Width;
  float span = track.Width - handle;
  // Half the handle is taken off so that its centre meets the pointer. With a track at 100 of
  // width 220 and a handle of 20, x 160 gives (160 - 100 - 10) / 200 = 0.25. A track with no
  // travel gives the low value.
  float t = span > 0 ? std::clamp((panelPoint.x - track.X - handle / 2) / span, 0.0f, 1.0f) : 0.0f;
  SetValue(_low + t * (_high - _low));
}

void Slider::AfterLayout() {
  const UIRect& track = _dragContainer->Layout();
  const UIRect& handle = _dragger->Layout();
  float span = std::max(0.0f, track.Width - handle.Width);
  SetLayoutPositionOf(*_dragger, {Fraction() * span, (track.Height - handle.Height) / 2});
}

}  // namespace pb
