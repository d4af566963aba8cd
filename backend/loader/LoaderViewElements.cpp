#include "backend/loader/LoaderViewElements.h"

#include <string>

#include "backend/loader/ILoaderViewEvents.h"
#include "backend/startup/LoadingProgress.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LoaderViewElements);

namespace {

template <class T = pb::VisualElement>
std::shared_ptr<T> Find(const pb::VisualElement& under, const char* name) {
  auto element = under.Q<T>(name);
  if (!element)
    throw pb::InvalidOperationError(std::string("The loader document has no element \"") + name + "\".");
  return element;
}

}  // namespace

void LoaderViewElements::Awake() {
  auto* document = GetComponent<pb::UIDocument>();
  if (!document) throw pb::InvalidOperationError("The loader screen needs a UI document on its object.");
  auto root = document->RootPointer();
  View = Find(*root, "loader-view");
  RetryContainer = Find(*View, "retry-container");
  RetryButton = Find<pb::Button>(*View, "retry-button");
  SplashImage = Find(*View, "loader-image");
  SafeAreaBottom = Find(*View, "safe-area-bottom");
  ProgressContainer = Find(*View, "progress-container");
  ProgressBar = Find(*View, "progress");
  ProgressLabel = Find<pb::Label>(*View, "progress-label");
  Root = root;  // last: a document missing an element leaves the component inert
}

void LoaderViewElements::OnEnable() {
  if (!Root) return;
  _geometryListener = Root->OnGeometryChanged.Subscribe([this](const pb::GeometryChangedEvent&) {
    LoadingProgress::ApplySafeArea(*Root, SafeAreaBottom.get());
  });
  _retryListener = RetryButton->OnClick.Subscribe([this](const pb::ClickEvent&) {
    GetGameObject().SendMessage<ILoaderViewEvents>([](ILoaderViewEvents& e) { e.OnRetryClick(); });
  });
}

void LoaderViewElements::OnDisable() {
  _geometryListener.Reset();
  _retryListener.Reset();
}

}  // namespace planetbot
