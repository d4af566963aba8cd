#pragma once

// The events of document elements. Click, pointer and transition-end events go to their
// target first and then to each of its ancestors (`CurrentTarget` tells which is being told);
// geometry and value changes go to their element only. Pointer-carrying events give the
// position in panel units and local to the element being told.

#include "platform/core/Math.h"
#include "platform/ui/StyleProperty.h"
#include "platform/ui/UIRect.h"

namespace pb {

class VisualElement;

struct PointerEvent {
  int PointerId = 0;
  Vector2 Position{0, 0};       ///< panel units
  Vector2 LocalPosition{0, 0};  ///< from the top left of `CurrentTarget`'s bounds
  VisualElement* Target = nullptr;
  VisualElement* CurrentTarget = nullptr;
};

/// A press and release on the same element.
struct ClickEvent : PointerEvent {};

struct GeometryChangedEvent {
  UIRect OldRect;
  UIRect NewRect;
  VisualElement* Target = nullptr;
};

struct TransitionEndEvent {
  StyleProperty Property = StyleProperty::Opacity;
  VisualElement* Target = nullptr;
  VisualElement* CurrentTarget = nullptr;
};

/// A new value of a slider or scroller.
struct ValueChangedEvent {
  float PreviousValue = 0;
  float NewValue = 0;
  VisualElement* Target = nullptr;
};

}  // namespace pb
