#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// The named elements of the loader document (a `pb::UIDocument` on the same object). While
/// enabled it keeps the bottom spacer on the safe area and reports retry clicks to every
/// `ILoaderViewEvents` of its object. A document without one of the names is refused when the
/// component is created, naming the element.
class LoaderViewElements : public pb::Component {
 public:
  std::shared_ptr<pb::VisualElement> Root;
  std::shared_ptr<pb::VisualElement> View;               ///< "loader-view"
  std::shared_ptr<pb::VisualElement> RetryContainer;     ///< "retry-container"
  std::shared_ptr<pb::Button> RetryButton;               ///< "retry-button"
  std::shared_ptr<pb::VisualElement> SplashImage;        ///< "loader-image"
  std::shared_ptr<pb::VisualElement> SafeAreaBottom;     ///< "safe-area-bottom"
  std::shared_ptr<pb::VisualElement> ProgressContainer;  ///< "progress-container"
  std::shared_ptr<pb::VisualElement> ProgressBar;        ///< "progress"
  std::shared_ptr<pb::Label> ProgressLabel;              ///< "progress-label"

  static void Describe(pb::Fields<LoaderViewElements>&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  pb::Subscription _geometryListener;
  pb::Subscription _retryListener;
};

}  // namespace planetbot
