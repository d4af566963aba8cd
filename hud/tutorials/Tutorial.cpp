/*
 * Gives the tutorials one route to the banner and the attack buttons; those helpers look up the
 * interface when called and do nothing when there is none.
 */
#include "hud/tutorials/Tutorial.h"

#include "hud/AttackUI.h"
#include "hud/TutorialUI.h"
#include "platform/core/Log.h"

namespace planetbot {

void Tutorial::ShowHint(bool pause) const {
  if (auto* banner = TutorialUI::Instance()) banner->Show(_hintLine1, _hintLine2, pause);
}

// Sets the flag and logs, but neither guards against a second call nor touches the banner, so
// callers test _complete first.
void Tutorial::MarkComplete(std::string_view name) {
  _complete = true;
  pb::Log::Info("Tutorial complete: " + std::string(name));
}

void Tutorial::CompleteBanner() {
  if (auto* banner = TutorialUI::Instance()) banner->Complete();
}

void Tutorial::HideBanner(bool showIndicatorUI) {
  if (auto* banner = TutorialUI::Instance()) banner->Hide(showIndicatorUI);
}

void Tutorial::SetShotgunButtonStyle(AttackButtonStyle style) {
  if (auto* attack = AttackUI::Instance()) attack->SetShotgunButtonStyle(style);
}

void Tutorial::SetMissileButtonStyle(AttackButtonStyle style) {
  if (auto* attack = AttackUI::Instance()) attack->SetMissileButtonStyle(style);
}

}  // namespace planetbot
