#pragma once

#include <memory>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace planetbot {

/// The named elements of the pause view ("pause-popup-view"). While enabled it keeps the
/// safe-area spacers on the safe area and delivers the three buttons' clicks to every
/// `IPauseViewEvents` of its object.
class PauseViewElements : public ViewElements {
 public:
  PauseViewElements() : ViewElements("pause view") {}

  std::shared_ptr<pb::VisualElement> View;  ///< "pause-popup-view"
  std::shared_ptr<pb::Label> TitleLabel;    ///< "pause-label"
  std::shared_ptr<pb::VisualElement> SafeAreaTop, SafeAreaBottom;
  std::shared_ptr<pb::Button> ResumeButton;    ///< "close-button"
  std::shared_ptr<pb::Button> LeaveButton;     ///< "leave-button"
  std::shared_ptr<pb::Button> SettingsButton;  ///< "settings-button"

  static void Describe(pb::Fields<PauseViewElements>&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<pb::Subscription> _listeners;
};

}  // namespace planetbot
