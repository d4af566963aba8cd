#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

class OverlayController;

/// What every menu alert shares: a container that fades in over the overlay's alert layer
/// and out again, a content box its other elements are found in, and a close button. All
/// alerts share the one alert layer, so hiding any of them switches it off.
class AlertController : public pb::Component {
 public:
  std::shared_ptr<pb::VisualElement> Container;
  std::shared_ptr<pb::VisualElement> View;
  std::shared_ptr<pb::Button> CloseButton;  ///< "close-button"

  bool Hidden() const { return _hidden; }
  void Hide();
  /// The listener of the overlay's alert-layer taps: closes a shown alert, without a sound.
  void OnOverlayClicked();

 protected:
  AlertController(const char* container, const char* view) : _containerName(container), _viewName(view) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  /// Finds a named element inside `View`; raises when the document lacks it.
  template <class T = pb::VisualElement>
  std::shared_ptr<T> FindInView(const std::string& name) const {
    auto element = View->Q<T>(name);
    if (!element) Missing(name);
    return element;
  }
  /// Shows the alert unless it is shown; false when it was (its texts then stay).
  bool BeginShow();
  /// The alert's own elements and buttons, found once `View` is.
  virtual void FindElements() {}
  /// Click callbacks of the action buttons, registered while enabled.
  virtual void RegisterActions(std::vector<pb::Subscription>&) {}
  /// An action button: it hides the alert before its event list runs, so a listener that
  /// opens another alert finds this one closed; then the tap sound.
  void RegisterAction(std::vector<pb::Subscription>& listeners, pb::VisualElement& button,
                      const pb::EventList<>& event);

 private:
  [[noreturn]] void Missing(const std::string& name) const;

  const char* _containerName;
  const char* _viewName;
  pb::Handle<OverlayController> _overlayController;
  std::vector<pb::Subscription> _listeners;
  bool _hidden = true;
};

}  // namespace planetbot
