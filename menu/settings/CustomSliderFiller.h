#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Slider.h"

namespace planetbot {

/// Draws the filled part of every slider of its document that carries `_sliderClassName`:
/// a filler element at the back of the slider's track, ending under the dragger.
class CustomSliderFiller : public pb::Component {
 public:
  static void Describe(pb::Fields<CustomSliderFiller>& f) {
    f.Field("_sliderClassName", &CustomSliderFiller::_sliderClassName)
        .Field("_customFillerName", &CustomSliderFiller::_customFillerName)
        .Field("_minWidth", &CustomSliderFiller::_minWidth);
  }

  /// The filler of a slider found at creation, or null before start.
  std::shared_ptr<pb::VisualElement> FillerOf(const pb::Slider& slider) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Size(pb::Slider& slider) const;

  std::string _sliderClassName = "slider-custom-filler";
  std::string _dragContainerName = pb::Slider::DragContainerName;
  std::string _draggerName = pb::Slider::DraggerName;
  std::string _customFillerName = "custom-filler";
  float _minWidth = 88;  ///< pixels the filler reaches past the dragger's left edge
  std::shared_ptr<pb::VisualElement> _rootElement;
  std::vector<std::shared_ptr<pb::Slider>> _sliders;
  std::vector<pb::Subscription> _listeners;
  bool _ready = false;
};

}  // namespace planetbot
