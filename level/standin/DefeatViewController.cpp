/*
 * Records the run as a defeat first, then returns to the main menu if a Gameplay instance exists.
 */
#include "level/standin/DefeatViewController.h"

#include "backend/run/PlayerLoot.h"
#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(DefeatViewController);

void DefeatViewController::Show() {
  PlayerLoot::Instance().Defeat(false);
  if (auto* gameplay = Gameplay::Instance()) gameplay->ReturnToMainMenu();
}

}  // namespace planetbot
