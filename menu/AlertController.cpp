/*
 * Runs the show and hide cycle that the concrete alerts build on. Awake finds the elements,
 * OnEnable subscribes the buttons and OnDisable drops those subscriptions. The _hidden flag is the
 * single state: BeginShow and Hide flip it, and the end of the fade reads it to decide whether the
 * container leaves the layout.
 */
#include "menu/AlertController.h"

#include "foundation/audio/AudioFeedbackEvents.h"
#include "menu/OverlayController.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

void AlertController::Awake() {
  auto* document = GetGameObject().GetComponentInParent<pb::UIDocument>(true);
  if (!document) throw pb::InvalidOperationError("An alert needs a UI document on its object or a parent.");
  _overlayController = GetGameObject().GetComponentInParent<OverlayController>(true);
  auto& root = document->RootVisualElement();
  Container = root.Q(_containerName);
  if (!Container) Missing(_containerName);
  View = root.Q(_viewName);
  if (!View) Missing(_viewName);
  CloseButton = FindInView<pb::Button>("close-button");
  // Must come last, because overrides look their elements up inside View.
  FindElements();
}

void AlertController::Missing(const std::string& name) const {
  throw pb::InvalidOperationError(std::string("The ") + _containerName +
                                  " alert's document has no element \"" + name + "\".");
}

void AlertController::OnEnable() {
  if (!CloseButton) return;
  _listeners.push_back(CloseButton->OnClick.Subscribe([this](const pb::ClickEvent&) {
    Hide();
    if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
  }));
  _listeners.push_back(Container->OnTransitionEnd.Subscribe([this](const pb::TransitionEndEvent&) {
    // A fade-in ends here too, and an alert can be shown again during its fade-out; the flag keeps
    // the container displayed in both cases.
    if (_hidden) Container->SetDisplay(pb::DisplayStyle::None);
  }));
  RegisterActions(_listeners);
}

void AlertController::RegisterAction(std::vector<pb::Subscription>& listeners, pb::VisualElement& button,
                                     const pb::EventList<>& event) {
  // The event is captured by reference, so it must outlive the subscription; the alerts pass their
  // own members.
  listeners.push_back(button.OnClick.Subscribe([this, &event](const pb::ClickEvent&) {
    Hide();
    event.Invoke();
    if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
  }));
}

void AlertController::OnDisable() {
  _listeners.clear();
}

void AlertController::Start() {
  if (Container) Container->SetDisplay(pb::DisplayStyle::None);
}

bool AlertController::BeginShow() {
  // The container starts hidden, so the first call passes; a repeated call changes nothing and
  // returns false.
  if (!_hidden || !Container) return false;
  _hidden = false;
  Container->SetDisplay(pb::DisplayStyle::Flex);
  Container->SetOpacity(1);
  if (auto* overlay = _overlayController.Get()) overlay->ShowAlert(true);
  return true;
}

void AlertController::Hide() {
  if (_hidden) return;
  _hidden = true;
  // Only starts the fade; display stays on until the transition-end listener removes it.
  if (Container) Container->SetOpacity(0);
  if (auto* overlay = _overlayController.Get()) overlay->ShowAlert(false);
}

void AlertController::OnOverlayClicked() {
  if (!_hidden) Hide();
}

}  // namespace planetbot
