#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The screen HUD's answers to the level's phases: play once the level cover is gone, the
/// controls (the joystick and the attack panel) at ready and off again at game over.
///
/// STAND-IN for the in-level interface's screen HUD: it starts play, shows or hides the
/// joystick, brings the jetpack panel in and out with obstacle sections, and stops and
/// restarts game time for dialogs, nothing else; the attack panel stays in for the whole level. The
/// interface's own HUD replaces this file and keeps these names.
class ScreenSpaceUI : public pb::Component {
 public:
  void OnSplashHidden();
  void OnGameReady();
  void OnGameOver();
  void OnRespawnStart();
  void OnRespawnFinish();
  void OnObstacleEnter();
  void OnObstacleExit();
  /// A dialog opened: game time stands still.
  void OnDialogShow();
  /// A dialog closed: game time runs at its normal speed.
  void OnDialogHide();

  static void Describe(pb::Fields<ScreenSpaceUI>& f) {
    f.Method("OnSplashHidden", &ScreenSpaceUI::OnSplashHidden)
        .Method("OnGameReady", &ScreenSpaceUI::OnGameReady)
        .Method("OnGameOver", &ScreenSpaceUI::OnGameOver)
        .Method("OnRespawnStart", &ScreenSpaceUI::OnRespawnStart)
        .Method("OnRespawnFinish", &ScreenSpaceUI::OnRespawnFinish)
        .Method("OnObstacleEnter", &ScreenSpaceUI::OnObstacleEnter)
        .Method("OnObstacleExit", &ScreenSpaceUI::OnObstacleExit)
        .Method("OnDialogShow", &ScreenSpaceUI::OnDialogShow)
        .Method("OnDialogHide", &ScreenSpaceUI::OnDialogHide);
  }
};

}  // namespace planetbot
