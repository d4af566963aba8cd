#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// The named elements shared by the loading documents (splash and loader) on a
/// `pb::UIDocument` of the same object: "<screen>-view", "<screen>-image", the retry panel,
/// the safe-area spacer and the progress bar. While enabled it keeps the bottom spacer on
/// the safe area and reports retry clicks through the screen's own events interface. A
/// document without one of the names is refused when the component is created, naming it.
class LoadingViewElements : public pb::Component {
 public:
  std::shared_ptr<pb::VisualElement> Root;
  std::shared_ptr<pb::VisualElement> View;               ///< "<screen>-view"
  std::shared_ptr<pb::VisualElement> RetryContainer;     ///< "retry-container"
  std::shared_ptr<pb::Button> RetryButton;               ///< "retry-button"
  std::shared_ptr<pb::VisualElement> SplashImage;        ///< "<screen>-image"
  std::shared_ptr<pb::VisualElement> SafeAreaBottom;     ///< "safe-area-bottom"
  std::shared_ptr<pb::VisualElement> ProgressContainer;  ///< "progress-container"
  std::shared_ptr<pb::VisualElement> ProgressBar;        ///< "progress"
  std::shared_ptr<pb::Label> ProgressLabel;              ///< "progress-label"

 protected:
  /// `screen` names the document in element names and messages ("splash", "loader").
  explicit LoadingViewElements(const char* screen) : _screen(screen) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Delivers a retry click to the screen's events interface on this object.
  virtual void ReportRetryClick() = 0;

 private:
  template <class T = pb::VisualElement>
  std::shared_ptr<T> Find(const pb::VisualElement& under, const std::string& name) const;

  const char* _screen;
  pb::Subscription _geometryListener;
  pb::Subscription _retryListener;
};

}  // namespace planetbot
