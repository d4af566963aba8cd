#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// The menu's two dimming layers: the popup layer under the popups, shown while at least
/// one popup asked for it, and the alert layer under the alerts, switched directly. Popup
/// requests are counted at once and applied in the overlay's own frame, so a popup that
/// closes while another opens in the same frame neither flashes the layer nor plays a sound.
class OverlayController : public pb::Component {
 public:
  static constexpr const char* visibleClass = "overlay--visible";

  pb::EventList<> OnOverlayShown;
  pb::EventList<> OnOverlayHidden;  ///< also raised once at start
  pb::EventList<> OnOverlayClicked;
  pb::EventList<> OnAlertOverlayClicked;

  void Show() { ++_showCount; }
  void Hide() {
    if (_showCount > 0) --_showCount;
  }
  void ShowAlert(bool show);

  int ShowCount() const { return _showCount; }
  bool AlertVisible() const { return _alertVisible; }

  static void Describe(pb::Fields<OverlayController>& f) {
    f.Field("OnOverlayShown", &OverlayController::OnOverlayShown)
        .Field("OnOverlayHidden", &OverlayController::OnOverlayHidden)
        .Field("OnOverlayClicked", &OverlayController::OnOverlayClicked)
        .Field("OnAlertOverlayClicked", &OverlayController::OnAlertOverlayClicked);
    f.Method("Show", &OverlayController::Show).Method("Hide", &OverlayController::Hide);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void ApplyPopupLayer(bool shown);

  std::shared_ptr<pb::VisualElement> _overlayPopup;  ///< "overlay-popup"
  std::shared_ptr<pb::VisualElement> _overlayAlert;  ///< "overlay-alert"
  std::shared_ptr<pb::VisualElement> _resourceBar;   ///< "resource-bar"
  std::vector<pb::Subscription> _listeners;
  int _showCount = 0;
  bool _hidden = true;
  bool _alertVisible = false;
  bool _resourceBarDark = false;
};

}  // namespace planetbot
