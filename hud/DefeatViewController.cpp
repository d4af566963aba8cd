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
  _elements = GetComponent<DefeatViewElements>();
  _viewAnimator = GetComponent<DefeatViewAnimator>();
  if (!_elements || !_viewAnimator)
    throw pb::InvalidOperationError("The defeat view needs its elements and animator on the same object.");
  _resourceBarController = GetGameObject().GetComponentInParent<ResourceBarController>(true);
  _particlesController = GetGameObject().GetComponentInParent<ParticlesController>(true);
  _colors = GlobalColors::Find(*this);
}

void DefeatViewController::Start() {
  Hide();
}

void DefeatViewController::Hide() {
  if (_hidden) return;
  _hidden = true;
  if (DefeatViewElements* e = _elements.Get(); e && e->View) e->View->SetDisplay(pb::DisplayStyle::None);
  if (auto* bar = _resourceBarController.Get()) bar->Hide();
  if (auto* animator = _viewAnimator.Get()) animator->Reset();
}

void DefeatViewController::Show() {
  if (!_hidden) return;
  _hidden = false;
  if (DefeatViewElements* e = _elements.Get(); e && e->View) e->View->SetDisplay(pb::DisplayStyle::Flex);
  if (auto* bar = _resourceBarController.Get()) bar->Show();
  const PlayerLoot& loot = PlayerLoot::Instance();
  pb::Log::Info("Defeat view: " + std::to_string(loot.CollectedCoins()) + " coins, " +
                std::to_string(loot.CollectedParts()) + " tech parts uncollected");
  if (auto* animator = _viewAnimator.Get())
    animator->PresentAll(loot.CollectedParts(), loot.CollectedCoins());
  _lootCollected = false;
  BindView();
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnDefeatShow();
}

void DefeatViewController::BindView() {
  DefeatViewElements* e = _elements.Get();
  if (!e || !e->RootElement) return;
  const PlayerLoot& loot = PlayerLoot::Instance();
  const bool hasLoot = loot.CollectedCoins() > 0 || loot.CollectedParts() > 0;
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
  if (DefeatViewElements* e = _elements.Get())
    LootRow::Bind(*e, _inventoryConfig.get(), _colors.Get(), false);
}

bool DefeatViewController::UseSkipAd() {
  const PlayerLoadout& loadout = PlayerLoadout::Instance();
  if (loadout.SkipAllAds) return true;
  PlayerLoot& loot = PlayerLoot::Instance();
  if (loot.UsedSkipAds() >= loadout.SkipAds) return false;
  loot.UseSkipAd();
  return true;
}

void DefeatViewController::GrantRewards() {
  _lootCollected = true;
  const PlayerLoot& loot = PlayerLoot::Instance();
  float delay = _particlesDelay1;
  if (loot.CollectedCoins() > 0) {
    _particlesTimer1 = SimpleTimer::CreateFromSeconds(delay);
    delay += _particlesDelay2;
  }
  if (loot.CollectedParts() > 0) _particlesTimer2 = SimpleTimer::CreateFromSeconds(delay);
  BindView();
}

void DefeatViewController::OnClaimClick() {
  // While the ad is out, a second tap must not ask for a second one.
  if (_lootCollected || _adPending) return;
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
  if (UseSkipAd()) {
    GrantRewards();
    return;
  }
  _adPending = true;
  pb::Handle<DefeatViewController> self(this);
  AdPresenter::Instance().ShowRewardedAd(
      [self](bool rewarded) {
        // The scene may be gone, or the view left, by the time the ad answers.
        DefeatViewController* view = self.Get();
        if (!view || view->_hidden) return;
        view->_adPending = false;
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
  if (auto* gameplay = Gameplay::Instance()) gameplay->ReturnToMainMenu();
}

void DefeatViewController::Update() {
  DefeatViewElements* e = _elements.Get();
  if (SimpleTimer::Expired(_particlesTimer1)) {
    _particlesTimer1.reset();
    if (auto* particles = _particlesController.Get())
      particles->PlayCoins(e ? e->CurrencyCoins.get() : nullptr);
    if (auto* bar = _resourceBarController.Get()) bar->IncrementCoins();
    if (auto* animator = _viewAnimator.Get()) animator->BounceCoins();
  }
  if (SimpleTimer::Expired(_particlesTimer2)) {
    _particlesTimer2.reset();
    if (auto* particles = _particlesController.Get())
      particles->PlayParts(e ? e->CurrencyParts.get() : nullptr);
    if (auto* bar = _resourceBarController.Get()) bar->IncrementParts();
    if (auto* animator = _viewAnimator.Get()) animator->BounceParts();
  }
}

}  // namespace planetbot
