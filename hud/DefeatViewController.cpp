/*
 * Runs the defeat screen from showing the run's loot to leaving for the menu. Show starts the
 * presentation and clears the claim; a claim then reaches GrantRewards either at once, through a
 * skip, or later, from the ad's answer. _lootCollected and _adPending gate the clicks, and the
 * first also picks the texts BindView displays. The claim reaches PlayerLoot on resume, when
 * FinishLevel passes the flag on.
 */
#include "hud/DefeatViewController.h"

#include "backend/ads/AdPresenter.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "hud/DefeatViewAnimator.h"
#include "hud/DefeatViewElements.h"
#include "hud/GlobalColors.h"
#include "hud/LootRow.h"
#include "hud/ParticlesController.h"
#include "hud/ResourceBarController.h"
#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace planetbot {

PB_REGISTER_COMPONENT(DefeatViewController);

void DefeatViewController::Awake() {
  FindParts(GetComponent<DefeatViewElements>(), GetComponent<DefeatViewAnimator>(), "defeat");
}

DefeatViewElements* DefeatViewController::View() const {
  return static_cast<DefeatViewElements*>(Elements());
}

DefeatViewAnimator* DefeatViewController::ViewAnimator() const {
  return static_cast<DefeatViewAnimator*>(Animator());
}

void DefeatViewController::Hide() {
  HideView();
}

void DefeatViewController::Show() {
  // When ShowView refuses, there is no presentation, no reset of the claim and no sound.
  if (!ShowView()) return;
  const PlayerLoot& loot = PlayerLoot::Instance();
  pb::Log::Info("Defeat view: " + std::to_string(loot.CollectedCoins()) + " coins, " +
                std::to_string(loot.CollectedParts()) + " tech parts uncollected");
  if (auto* animator = ViewAnimator()) animator->PresentAll(loot.CollectedParts(), loot.CollectedCoins());
  // Cleared before BindView, which would otherwise show the texts of an earlier claim.
  _lootCollected = false;
  BindView();
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnDefeatShow();
}

void DefeatViewController::BindView() {
  DefeatViewElements* e = View();
  if (!e || !e->RootElement) return;
  const PlayerLoot& loot = PlayerLoot::Instance();
  const bool hasLoot = loot.CollectedCoins() > 0 || loot.CollectedParts() > 0;
  // With 0 coins and 0 parts there is nothing to claim, so the claim button is hidden and resume
  // turns yellow, yet the texts still say uncollected because they follow _lootCollected alone.
  const bool settled = !hasLoot || _lootCollected;
  e->ClaimButton->SetDisplay(settled ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
  e->ResumeButton->EnableClass(buttonOutlineClassName, !settled);
  e->ResumeButton->EnableClass(buttonYellowClassName, settled);
  if (_lootCollected) {
    e->CurrencyCoinsDescriptionLabel->SetText("COLLECTED COINS");
    e->CurrencyPartsDescriptionLabel->SetText("COLLECTED PARTS");
    e->CurrencyBox->RemoveClass(defeatClassName);
    BindLoot();
  } else {
    e->CurrencyCoinsDescriptionLabel->SetText("UNCOLLECTED COINS");
    e->CurrencyPartsDescriptionLabel->SetText("UNCOLLECTED PARTS");
    e->CurrencyBox->AddClass(defeatClassName);
  }
}

void DefeatViewController::BindLoot() {
  if (DefeatViewElements* e = View()) LootRow::Bind(*e, _inventoryConfig.get(), Colors(), false);
}

void DefeatViewController::GrantRewards() {
  // Set before BindView so that it takes the collected branch and binds the loot row; from here on
  // further claim clicks are refused.
  _lootCollected = true;
  const PlayerLoot& loot = PlayerLoot::Instance();
  StartBursts(loot.CollectedCoins(), loot.CollectedParts());
  BindView();
}

void DefeatViewController::OnClaimClick() {
  // While the ad is out, a second tap must not ask for a second one.
  if (_lootCollected || _adPending) return;
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
  // A skip grants within the same click and leaves _adPending unset.
  if (PlayerLoot::Instance().SkipAd(PlayerLoadout::Instance())) {
    GrantRewards();
    return;
  }
  // Set before the request, so that an answer given inside the call would still clear it.
  _adPending = true;
  pb::Handle<DefeatViewController> self(this);
  AdPresenter::Instance().ShowRewardedAd(
      [self](bool rewarded) {
        // The scene may be gone, or the view left, by the time the ad answers.
        DefeatViewController* view = self.Get();
        if (!view || view->Hidden()) return;
        view->_adPending = false;
        // An unrewarded answer only clears the pending flag, so the player can claim again.
        if (rewarded && !view->_lootCollected) view->GrantRewards();
      },
      true, RewardedVideoRequestSource::DefeatScreen);
}

void DefeatViewController::OnResumeClick() {
  // Finishing the run under a pending grant would send it without the loot the ad is paying for.
  if (_adPending) return;
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
  FinishLevel(_lootCollected);
}

void DefeatViewController::FinishLevel(bool lootCollected) {
  // A second resume finds the run no longer playing: the error ends the click here.
  PlayerLoot::Instance().Defeat(lootCollected);
  // Comes after Defeat, so without a Gameplay the run has still ended and only the return to the
  // menu is skipped.
  if (auto* gameplay = Gameplay::Instance()) gameplay->ReturnToMainMenu();
}

}  // namespace planetbot
