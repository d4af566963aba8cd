/*
 * Binds a loading document's named elements once in Awake and listens to them while enabled. Awake
 * looks up the view under the root and the other elements under that view, and any missing name
 * throws. Root is assigned only after every lookup succeeds, so OnEnable uses it as the sign that
 * all elements are present. Retry clicks leave through ReportRetryClick, which the concrete screen
 * supplies.
 */
#include "backend/startup/LoadingViewElements.h"

#include <string>

#include "backend/startup/LoadingProgress.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

template <class T>
std::shared_ptr<T> LoadingViewElements::Find(const pb::VisualElement& under, const std::string& name) const {
  auto element = under.Q<T>(name);
  if (!element)
    throw pb::InvalidOperationError(std::string("The ") + _screen + " document has no element \"" + name +
                                    "\".");
  return element;
}

void LoadingViewElements::Awake() {
  auto* document = GetComponent<pb::UIDocument>();
  if (!document)
    throw pb::InvalidOperationError(std::string("The ") + _screen +
                                    " screen needs a UI document on its object.");
  auto root = document->RootPointer();
  const std::string screen = _screen;
  View = Find(*root, screen + "-view");
  RetryContainer = Find(*View, "retry-container");
  RetryButton = Find<pb::Button>(*View, "retry-button");
  SplashImage = Find(*View, screen + "-image");
  SafeAreaBottom = Find(*View, "safe-area-bottom");
  ProgressContainer = Find(*View, "progress-container");
  ProgressBar = Find(*View, "progress");
  ProgressLabel = Find<pb::Label>(*View, "progress-label");
  Root = root;  // last: a document missing an element leaves the component inert
}

void LoadingViewElements::OnEnable() {
  if (!Root) return;
  // The callbacks capture this, so their subscriptions are held in members and released in
  // OnDisable rather than left to outlive the enabled period.
  _geometryListener = Root->OnGeometryChanged.Subscribe([this](const pb::GeometryChangedEvent&) {
    LoadingProgress::ApplySafeArea(*Root, SafeAreaBottom.get());
  });
  _retryListener = RetryButton->OnClick.Subscribe([this](const pb::ClickEvent&) { ReportRetryClick(); });
}

void LoadingViewElements::OnDisable() {
  _geometryListener.Reset();
  _retryListener.Reset();
}

}  // namespace planetbot
