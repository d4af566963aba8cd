/*
 * Collects the matching sliders once in Awake, gives each a filler element in Start and resizes it
 * whenever the slider's value or geometry changes. The listeners live only while the component is
 * enabled.
 */
#include "menu/settings/CustomSliderFiller.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(CustomSliderFiller);

void CustomSliderFiller::Awake() {
  auto* document = GetGameObject().GetComponentInParent<pb::UIDocument>(true);
  if (!document) return;
  _rootElement = document->RootVisualElement().shared_from_this();
  // Once: sliders added to the document later get no filler.
  for (auto& element : _rootElement->QueryByClass(_sliderClassName))
    if (auto slider = std::dynamic_pointer_cast<pb::Slider>(element)) _sliders.push_back(slider);
}

void CustomSliderFiller::OnEnable() {
  for (auto& slider : _sliders) {
    // The listeners hold a raw pointer; the shared pointers in _sliders keep it valid.
    pb::Slider* s = slider.get();
    _listeners.push_back(s->OnValueChanged.Subscribe([this, s](const pb::ValueChangedEvent&) { Size(*s); }));
    _listeners.push_back(
        s->OnGeometryChanged.Subscribe([this, s](const pb::GeometryChangedEvent&) { Size(*s); }));
  }
}

void CustomSliderFiller::OnDisable() {
  _listeners.clear();
}

void CustomSliderFiller::Start() {
  for (auto& slider : _sliders) {
    auto filler = std::make_shared<pb::VisualElement>();
    filler->SetName(_customFillerName);
    filler->SetPickingMode(pb::PickingMode::Ignore);
    // Index 0 puts the filler behind its siblings, and ignoring picking leaves pointer input to
    // the slider.
    slider->DragContainer().Insert(0, filler);
  }
  // OnEnable subscribes before Start runs, so earlier events are ignored until the fillers exist;
  // this pass then gives them their first size.
  _ready = true;
  for (auto& slider : _sliders) Size(*slider);
}

std::shared_ptr<pb::VisualElement> CustomSliderFiller::FillerOf(const pb::Slider& slider) const {
  return slider.DragContainer().Q(_customFillerName);
}

void CustomSliderFiller::Size(pb::Slider& slider) const {
  if (!_ready) return;
  // A dragger at x 200 gives a width of 288 with the default 88.
  if (auto filler = FillerOf(slider))
    filler->SetWidth(pb::StyleLength::Px(slider.Dragger().Layout().X + _minWidth));
}

}  // namespace planetbot
