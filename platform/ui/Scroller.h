#pragma once

#include "platform/ui/VisualElement.h"

namespace pb {

/// The scroll bar of a scroll view: a value between `LowValue` and `HighValue`.
class Scroller : public VisualElement {
 public:
  Scroller() { AddClass("scroller"); }
  const char* KindName() const override { return "Scroller"; }

  float GetLowValue() const { return _low; }
  float GetHighValue() const { return _high; }
  float GetValue() const { return _value; }
  /// Sets the range; the value is kept inside it (raising a change when it moves).
  void SetRange(float low, float high);
  /// Clamped to the range; raises `OnValueChanged` when the value changes.
  void SetValue(float value);

  pb::Event<const ValueChangedEvent&> OnValueChanged;

 private:
  float _low = 0, _high = 0, _value = 0;
};

}  // namespace pb
