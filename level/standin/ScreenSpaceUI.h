#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The screen HUD's answers to the level's phases: play once the level cover is gone, the
/// controls at ready and off again at game over.
///
/// STAND-IN for the in-level interface's screen HUD: it starts play and shows or hides the
/// joystick, nothing else. The interface's own HUD replaces this file and keeps these names.
class ScreenSpaceUI : public pb::Component {
 public:
  void OnSplashHidden();
  void OnGameReady();
  void OnGameOver();
  void OnRespawnStart();
  void OnRespawnFinish();

  static void Describe(pb::Fields<ScreenSpaceUI>& f) {
    f.Method("OnSplashHidden", &ScreenSpaceUI::OnSplashHidden)
        .Method("OnGameReady", &ScreenSpaceUI::OnGameReady)
        .Method("OnGameOver", &ScreenSpaceUI::OnGameOver)
        .Method("OnRespawnStart", &ScreenSpaceUI::OnRespawnStart)
        .Method("OnRespawnFinish", &ScreenSpaceUI::OnRespawnFinish);
  }
};

}  // namespace planetbot
