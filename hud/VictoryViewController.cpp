/*
 * Runs the end of a won level. Show fills the view from PlayerLoot, opens it and starts the
 * animator and the bursts on the same totals. The open-chest click then marks the victory on that
 * loot and leaves for the main menu.
 */
#include "hud/VictoryViewController.h"

#include <string>

#include "backend/notifications/StoreReviewManager.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "hud/GlobalColors.h"
#include "hud/LootRow.h"
#include "hud/ParticlesController.h"
#include "hud/ResourceBarController.h"
#include "hud/VictoryViewAnimator.h"
#include "hud/VictoryViewElements.h"
#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace planetbot {

PB_REGISTER_COMPONENT(VictoryViewController);

void VictoryViewController::Awake() {
  FindParts(GetComponent<VictoryViewElements>(), GetComponent<VictoryViewAnimator>(), "victory");
}

// The downcast holds because Awake hands FindParts a VictoryViewElements; ViewAnimator relies on
// the same call.
VictoryViewElements* VictoryViewController::View() const {
  return static_cast<VictoryViewElements*>(Elements());
}

VictoryViewAnimator* VictoryViewController::ViewAnimator() const {
  return static_cast<VictoryViewAnimator*>(Animator());
}

void VictoryViewController::Hide() {
  HideView();
}

void VictoryViewController::Show() {
  if (!Hidden()) return;
  // Bound before ShowView, so the view opens with this run's loot already in place.
  BindLoot();
  ShowView();

  const PlayerLoot& loot = PlayerLoot::Instance();
  pb::Log::Info("Victory view: " + std::to_string(loot.CollectedCoins()) + " coins, " +
                std::to_string(loot.CollectedParts()) + " tech parts, " +
                std::to_string(loot.CollectedPowerCores()) + " power cores, " +
                std::to_string(loot.CollectedMaterials().size()) + " materials");
  // PresentAll takes parts before coins, while StartBursts below takes coins first. PresentAll's
  // parameters are plain ints, so a swap there would compile unnoticed.
  if (auto* animator = ViewAnimator())
    animator->PresentAll(loot.CollectedParts(), loot.CollectedCoins(), loot.CollectedPowerCores());

  StartBursts(loot.CollectedCoins(), loot.CollectedParts());

  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnVictoryShow();
  // The level must match exactly: with a request level of 5, wins on levels 4 and 6 prepare
  // nothing. Without a locking config the step is skipped.
  if (_lockingConfig && PlayerLoadout::Instance().Level == _lockingConfig->StoreReviewRequestLevel)
    StoreReviewManager::Instance().PrepareStoreReview();
}

void VictoryViewController::BindLoot() {
  if (VictoryViewElements* e = View()) LootRow::Bind(*e, _inventoryConfig.get(), Colors(), true);
}

void VictoryViewController::OnOpenChestClick() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
  // A second click finds the run no longer playing: the error ends the click here.
  PlayerLoot::Instance().Victory();
  pb::Log::Info("Victory view: open chest");
  // Reached only when Victory returned normally, so a repeated click cannot ask for the menu
  // twice.
  if (auto* gameplay = Gameplay::Instance()) gameplay->ReturnToMainMenu();
}

}  // namespace planetbot
