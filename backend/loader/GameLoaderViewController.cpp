#include "backend/loader/GameLoaderViewController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(GameLoaderViewController);

void GameLoaderViewController::Awake() {
  auto* document = GetComponent<pb::UIDocument>();
  if (!document) throw pb::InvalidOperationError("The level cover needs a UI document on its object.");
  View = document->RootVisualElement().Q("loader-view");
  if (!View) throw pb::InvalidOperationError("The level cover document has no element \"loader-view\".");
}

void GameLoaderViewController::OnEnable() {
  if (!View) return;
  _transitionListener = View->OnTransitionEnd.Subscribe([this](const pb::TransitionEndEvent& e) {
    if (e.Target == View.get() && _hiding) View->SetDisplay(pb::DisplayStyle::None);
  });
}

void GameLoaderViewController::OnDisable() {
  _transitionListener.Reset();
}

void GameLoaderViewController::Start() {
  // A level that reported its load before this first frame has already asked for the fade.
  if (View && !_hiding) View->SetDisplay(pb::DisplayStyle::Flex);
}

void GameLoaderViewController::Hide() {
  // The level reports its load once; a second call must not start play a second time.
  if (_hiding) return;
  _hiding = true;
  if (View) {
    View->SetOpacity(0);
    View->SetPickingMode(pb::PickingMode::Ignore);
  }
  _fadeOutTimer = SimpleTimer::CreateFromSeconds(_fadeOutTime);
}

void GameLoaderViewController::Update() {
  if (!_fadeOutTimer || !SimpleTimer::Expired(_fadeOutTimer)) return;
  _fadeOutTimer.reset();
  _splashHidden = true;
  OnSplashHidden.Invoke();
}

}  // namespace planetbot
