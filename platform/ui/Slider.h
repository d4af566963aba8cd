#pragma once

#include <memory>

#include "platform/ui/VisualElement.h"

namespace pb {

/// A horizontal slider from `LowValue` to `HighValue`. Its own parts are the track
/// "drag-container" and, inside it, the handle "dragger", whose laid-out x follows the value.
/// A press on the slider sets the value from the pointer's position and a drag moves it.
class Slider : public VisualElement {
 public:
  static constexpr const char* DragContainerName = "drag-container";
  static constexpr const char* DraggerName = "dragger";

  Slider();
  const char* KindName() const override { return "Slider"; }

  float GetLowValue() const { return _low; }
  float GetHighValue() const { return _high; }
  float GetValue() const { return _value; }
  /// Sets the range; the value is kept inside it (raising a change when it moves).
  void SetRange(float low, float high);
  /// Clamped to the range; raises `OnValueChanged` when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  VisualElement& DragContainer() const { return *_dragContainer; }
  VisualElement& Dragger() const { return *_dragger; }

  pb::Event<const ValueChangedEvent&> OnValueChanged;

 protected:
  void AfterLayout() override;

 private:
  void SetFromPointer(Vector2 panelPoint);
  float Fraction() const;

  float _low = 0, _high = 1, _value = 0;
  std::shared_ptr<VisualElement> _dragContainer;
  std::shared_ptr<VisualElement> _dragger;
  Subscription _down, _move, _up;
};

}  // namespace pb
