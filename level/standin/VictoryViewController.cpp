/*
 * Records the run as won, prepares a store review when the level calls for one, then returns to
 * the main menu.
 */
#include "level/standin/VictoryViewController.h"

#include "backend/notifications/StoreReviewManager.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(VictoryViewController);

void VictoryViewController::Show() {
  PlayerLoot::Instance().Victory();
  // Equality, not a minimum, so levels past the review level prepare nothing.
  if (_lockingConfig && PlayerLoadout::Instance().Level == _lockingConfig->StoreReviewRequestLevel)
    StoreReviewManager::Instance().PrepareStoreReview();
  if (auto* gameplay = Gameplay::Instance()) gameplay->ReturnToMainMenu();
}

}  // namespace planetbot
