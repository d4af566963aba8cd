#include "level/standin/VictoryViewController.h"

#include "backend/run/PlayerLoot.h"
#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(VictoryViewController);

void VictoryViewController::Show() {
  PlayerLoot::Instance().Victory();
  if (auto* gameplay = Gameplay::Instance()) gameplay->ReturnToMainMenu();
}

}  // namespace planetbot
