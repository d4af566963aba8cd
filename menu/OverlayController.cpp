/*
 * Shows and hides the menu's two dimming layers and passes on the taps they receive. The popup
 * layer follows a counter: Show and Hide change it, and Update applies the result when it differs
 * from the state applied last. The alert layer has no counter and changes inside ShowAlert itself.
 * Both layers stay in the layout while they fade, and the transition handlers added in OnEnable
 * take them out.
 */
#include "menu/OverlayController.h"

#include <string>

#include "foundation/audio/AudioFeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(OverlayController);

void OverlayController::Awake() {
  auto* document = GetGameObject().GetComponentInParent<pb::UIDocument>(true);
  if (!document)
    throw pb::InvalidOperationError("The overlay needs a UI document on its object or a parent.");
  auto find = [&](const char* name) {
    auto element = document->RootVisualElement().Q(name);
    if (!element)
      throw pb::InvalidOperationError(std::string("The main menu document has no element \"") + name + "\".");
    return element;
  };
  _overlayPopup = find("overlay-popup");
  _overlayAlert = find("overlay-alert");
  _resourceBar = find("resource-bar");
}

void OverlayController::OnEnable() {
  if (!_overlayPopup) return;
  _listeners.push_back(
      _overlayPopup->OnClick.Subscribe([this](const pb::ClickEvent&) { OnOverlayClicked.Invoke(); }));
  _listeners.push_back(
      _overlayAlert->OnClick.Subscribe([this](const pb::ClickEvent&) { OnAlertOverlayClicked.Invoke(); }));
  // The layers leave the layout only once their fade-out has ended, and only if nothing asked
  // for them again meanwhile.
  _listeners.push_back(_overlayPopup->OnTransitionEnd.Subscribe([this](const pb::TransitionEndEvent&) {
    // Tests the count rather than _hidden, so a Show that Update has not applied yet already keeps
    // the layer in place.
    if (_showCount <= 0) _overlayPopup->SetDisplay(pb::DisplayStyle::None);
  }));
  _listeners.push_back(_overlayAlert->OnTransitionEnd.Subscribe([this](const pb::TransitionEndEvent&) {
    if (!_alertVisible) _overlayAlert->SetDisplay(pb::DisplayStyle::None);
  }));
}

void OverlayController::OnDisable() {
  _listeners.clear();
}

void OverlayController::Start() {
  // Matches the initial value of _hidden, so the first Update finds no change and plays no sound
  // unless a popup has already asked for the layer.
  ApplyPopupLayer(false);
}

void OverlayController::Update() {
  const bool hidden = _showCount <= 0;
  // Only a change between zero and more counts: with two popups open the count is 2, and closing
  // one leaves 1, so the layer stays and no sound plays.
  if (hidden != _hidden) {
    _hidden = hidden;
    ApplyPopupLayer(!hidden);
    if (auto* audio = AudioFeedbackEvents::Instance()) {
      if (hidden)
        audio->OnPopupClose();
      else
        audio->OnPopupOpen();
    }
  }
  // The flag makes this a single switch, so later changes to the bar's classes are left alone.
  if (!_resourceBarDark && _resourceBar) {
    _resourceBarDark = true;
    _resourceBar->RemoveClass("header--light");
    _resourceBar->AddClass("header--dark");
  }
}

void OverlayController::ApplyPopupLayer(bool shown) {
  if (!_overlayPopup) return;
  if (shown) {
    // The layer has to be back in the layout before the class is added, or there would be nothing
    // on screen to fade in.
    _overlayPopup->SetDisplay(pb::DisplayStyle::Flex);
    _overlayPopup->SetPickingMode(pb::PickingMode::Position);
    _overlayPopup->AddClass(visibleClass);
    OnOverlayShown.Invoke();
  } else {
    // The layer stops taking taps at once, although it stays displayed until its fade-out ends.
    _overlayPopup->SetPickingMode(pb::PickingMode::Ignore);
    _overlayPopup->RemoveClass(visibleClass);
    OnOverlayHidden.Invoke();
  }
}

void OverlayController::ShowAlert(bool show) {
  // The transition handler reads this flag, so an alert shown again during the fade-out keeps its
  // layer. Calls are not counted: one ShowAlert(false) hides the layer even after two
  // ShowAlert(true).
  _alertVisible = show;
  if (!_overlayAlert) return;
  if (show) {
    _overlayAlert->SetDisplay(pb::DisplayStyle::Flex);
    _overlayAlert->SetPickingMode(pb::PickingMode::Position);
    _overlayAlert->AddClass(visibleClass);
  } else {
    _overlayAlert->SetPickingMode(pb::PickingMode::Ignore);
    _overlayAlert->RemoveClass(visibleClass);
  }
}

}  // namespace planetbot
