/*
 * Shows the hint between valve enter and exit, and completes the lesson at the first jetpack
 * button press, wherever that happens.
 */
#include "hud/tutorials/JetpackTutorial.h"

#include "hud/ObstacleUI.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(JetpackTutorial);

void JetpackTutorial::OnEnable() {
  _jetpackButton = ObstacleUI::OnJetpackButton.Subscribe([this](IAttackButton&) {
    if (_complete) return;
    MarkComplete("JetpackTutorial");
    HideBanner(false);
  });
}

void JetpackTutorial::OnDisable() {
  _jetpackButton.Reset();
}

void JetpackTutorial::OnValveEnter() {
  if (!_complete) ShowHint(false);
}

void JetpackTutorial::OnValveExit() {
  // Not tied to `_complete`, so leaving hides the banner in either case.
  HideBanner(true);
}

}  // namespace planetbot
