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
  _elements = GetComponent<VictoryViewElements>();
  _viewAnimator = GetComponent<VictoryViewAnimator>();
  if (!_elements || !_viewAnimator)
    throw pb::InvalidOperationError("The victory view needs its elements and animator on the same object.");
  _resourceBarController = GetGameObject().GetComponentInParent<ResourceBarController>(true);
  _particlesController = GetGameObject().GetComponentInParent<ParticlesController>(true);
  _colors = GlobalColors::Find(*this);
}

void VictoryViewController::Start() {
  Hide();
}

void VictoryViewController::Hide() {
  if (_hidden) return;
  _hidden = true;
  if (VictoryViewElements* e = _elements.Get(); e && e->View) e->View->SetDisplay(pb::DisplayStyle::None);
  if (auto* bar = _resourceBarController.Get()) bar->Hide();
  if (auto* animator = _viewAnimator.Get()) animator->Reset();
}

void VictoryViewController::Show() {
  if (!_hidden) return;
  _hidden = false;
  BindLoot();
  if (VictoryViewElements* e = _elements.Get(); e && e->View) e->View->SetDisplay(pb::DisplayStyle::Flex);
  if (auto* bar = _resourceBarController.Get()) bar->Show();

  const PlayerLoot& loot = PlayerLoot::Instance();
  pb::Log::Info("Victory view: " + std::to_string(loot.CollectedCoins()) + " coins, " +
                std::to_string(loot.CollectedParts()) + " tech parts, " +
                std::to_string(loot.CollectedPowerCores()) + " power cores, " +
                std::to_string(loot.CollectedMaterials().size()) + " materials");
  if (auto* animator = _viewAnimator.Get())
    animator->PresentAll(loot.CollectedParts(), loot.CollectedCoins(), loot.CollectedPowerCores());

  float delay = _particlesDelay1;
  if (loot.CollectedCoins() > 0) {
    _particlesTimer1 = SimpleTimer::CreateFromSeconds(delay);
    delay += _particlesDelay2;
  }
  if (loot.CollectedParts() > 0) _particlesTimer2 = SimpleTimer::CreateFromSeconds(delay);

  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnVictoryShow();
  if (_lockingConfig && PlayerLoadout::Instance().Level == _lockingConfig->StoreReviewRequestLevel)
    StoreReviewManager::Instance().PrepareStoreReview();
}

void VictoryViewController::BindLoot() {
  if (VictoryViewElements* e = _elements.Get())
    LootRow::Bind(*e, _inventoryConfig.get(), _colors.Get(), true);
}

void VictoryViewController::Update() {
  VictoryViewElements* e = _elements.Get();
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

void VictoryViewController::OnOpenChestClick() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
  // A second click finds the run no longer playing: the error ends the click here.
  PlayerLoot::Instance().Victory();
  pb::Log::Info("Victory view: open chest");
  if (auto* gameplay = Gameplay::Instance()) gameplay->ReturnToMainMenu();
}

}  // namespace planetbot
