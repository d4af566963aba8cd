/*
 * Passes level events on to the game, the controls, the obstacle panel and the time scale. It
 * keeps no state of its own and looks up each receiver when the event comes, skipping those that
 * do not exist.
 */
#include "hud/standin/ScreenSpaceUI.h"

#include "hud/AttackUI.h"
#include "hud/JoystickUI.h"
#include "hud/ObstacleUI.h"
#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ScreenSpaceUI);

void ScreenSpaceUI::OnSplashHidden() {
  if (auto* gameplay = Gameplay::Instance()) gameplay->Play();
}

void ScreenSpaceUI::OnGameReady() {
  if (auto* joystick = JoystickUI::Instance()) joystick->Show();
  if (auto* attack = AttackUI::Instance()) attack->Show(0);
}

void ScreenSpaceUI::OnGameOver() {
  if (auto* joystick = JoystickUI::Instance()) joystick->Hide();
  if (auto* attack = AttackUI::Instance()) attack->Hide();
}

void ScreenSpaceUI::OnRespawnStart() {
  // A respawn hides the same controls as a game over, and OnRespawnFinish brings them back through
  // OnGameReady, so a change to either affects both.
  OnGameOver();
}

void ScreenSpaceUI::OnRespawnFinish() {
  OnGameReady();
}

void ScreenSpaceUI::OnObstacleEnter() {
  if (auto* panel = pb::Engine::Current().FindObjectOfType<ObstacleUI>(true)) panel->Show();
}

void ScreenSpaceUI::OnObstacleExit() {
  if (auto* panel = pb::Engine::Current().FindObjectOfType<ObstacleUI>(true)) panel->Hide();
}

void ScreenSpaceUI::OnDialogShow() {
  pb::Time::SetTimeScale(0);
}

void ScreenSpaceUI::OnDialogHide() {
  pb::Time::SetTimeScale(1);
}

}  // namespace planetbot
