/*
 * Connects a UI document to the engine: it builds the element tree once, on first need, and has
 * the panel registered with UISystem while the component is enabled. Every accessor and the waking
 * callbacks go through EnsureLoaded, so the order in which they are called does not matter.
 */
#include "platform/ui/UIDocument.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplate.h"

namespace pb {

PB_REGISTER_COMPONENT(UIDocument);

UIDocument::UIDocument() : _panel(std::make_unique<UIPanel>()) {}

// The system was given a raw pointer to the panel, so it must be withdrawn before `_panel` is
// freed, even if OnDisable never ran.
UIDocument::~UIDocument() {
  if (_registered && Engine::HasCurrent())
    if (auto system = Engine::Current().FindSystem<UISystem>()) system->Unregister(_panel.get());
}

void UIDocument::EnsureLoaded() {
  if (_loaded) return;
  // Set before loading, so a failed document is not tried again. The public fields are copied just
  // this once and need their values before the first access.
  _loaded = true;
  _panel->Settings = {ReferenceWidth, ReferenceHeight, Match};
  _panel->SortingOrder = SortingOrder;
  if (!Source.empty()) {
    try {
      UITemplate::Load(Source)->InstantiateInto(*_panel->Root());
    } catch (const ContentError& e) {
      Log::Error(std::string("UI document of object \"") + GetName() + "\": " + e.what());
    }
  }
  // Sizes are there from the start; the geometry events follow in the first frame, once
  // the screens listening to them are enabled.
  UILayout::Run(*_panel->Root(), _panel->Size());
}

VisualElement& UIDocument::RootVisualElement() {
  EnsureLoaded();
  return *_panel->Root();
}

std::shared_ptr<VisualElement> UIDocument::RootPointer() {
  EnsureLoaded();
  return _panel->Root();
}

UIPanel& UIDocument::Panel() {
  EnsureLoaded();
  return *_panel;
}

void UIDocument::Awake() {
  EnsureLoaded();
}

void UIDocument::OnEnable() {
  EnsureLoaded();
  if (!_registered && Engine::HasCurrent()) {
    Engine::Current().GetSystem<UISystem>().Register(_panel.get());
    _registered = true;
  }
}

void UIDocument::OnDisable() {
  if (_registered && Engine::HasCurrent())
    if (auto system = Engine::Current().FindSystem<UISystem>()) system->Unregister(_panel.get());
  // Makes a repeated call harmless, as when OnDestroy or the destructor follows.
  _registered = false;
}

void UIDocument::OnDestroy() {
  OnDisable();
}

}  // namespace pb
