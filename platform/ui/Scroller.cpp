/*
 * Keeps a number inside an ordered range and raises an event only when the clamped result differs
 * from the previous value.
 */
#include "platform/ui/Scroller.h"

#include <algorithm>

namespace pb {

void Scroller::SetRange(float low, float high) {
  _low = std::min(low, high);
  _high = std::max(low, high);
  SetValue(_value);
}

void Scroller::SetValue(float value) {
  float previous = _value;
  _value = std::clamp(value, _low, _high);
  if (_value != previous) OnValueChanged.Raise(ValueChangedEvent{previous, _value, this});
}

}  // namespace pb
