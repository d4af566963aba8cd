#pragma once

#include <memory>
#include <string>

#include "menu/AlertController.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Label.h"

namespace planetbot {

/// The notice alert ("alert-locked"): a locked tab's unlock condition, low power, levels
/// still to come, or what power cores are for.
class AlertLockedController : public AlertController {
 public:
  AlertLockedController() : AlertController("alert-locked", "alert-locked-content") {}

  std::shared_ptr<pb::Label> InfoTextLabel;     ///< "info-text-label"
  std::shared_ptr<pb::VisualElement> Icon;      ///< "icon", the notice picture
  std::shared_ptr<pb::VisualElement> InfoIcon;  ///< "info-icon", the information picture
  std::shared_ptr<pb::Label> HeaderTitle;       ///< "title" in "header"

  void ShowLocked(const std::string& text);
  void ShowLowPower();
  void ShowComingSoon();
  void ShowPowerCoreExplainer();

  static void Describe(pb::Fields<AlertLockedController>& f) {
    f.Method("ShowLowPower", &AlertLockedController::ShowLowPower)
        .Method("ShowComingSoon", &AlertLockedController::ShowComingSoon)
        .Method("ShowPowerCoreExplainer", &AlertLockedController::ShowPowerCoreExplainer)
        .Method("Hide", static_cast<void (AlertLockedController::*)()>(&AlertController::Hide))
        .Method("OnOverlayClicked",
                static_cast<void (AlertLockedController::*)()>(&AlertController::OnOverlayClicked));
  }

 protected:
  void FindElements() override;

 private:
  void Show(const char* title, const std::string& text, bool infoPicture);
};

}  // namespace planetbot
