#include "menu/ChestViewController.h"

#include <cmath>

#include "backend/ads/AdPresenter.h"
#include "backend/analytics/PlayerAnalytics.h"
#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/profile/PlayerStateManager.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "foundation/audio/MainMenuMusic.h"
#include "hud/GlobalColors.h"
#include "menu/MainMenuController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "rules/catalogue/InventoryItem.h"
#include "rules/profile/InventoryItemDTO.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ChestViewController);

namespace {

void SetMusic(MainMenuMusicScene scene) {
  if (auto* music = MainMenuMusic::Instance()) music->MusicScene = scene;
}

}  // namespace

void ChestViewController::Awake() {
  _mainMenuController = GetGameObject().GetComponentInParent<MainMenuController>(true);
  _globalColors = GlobalColors::Find(*this);
  _elements = GetGameObject().GetComponent<ChestViewElements>();
  _animator = GetGameObject().GetComponent<ChestViewAnimator>();
  if (!_elements.Get() || !_elements->RootElement || !_animator.Get())
    throw pb::InvalidOperationError("The chest view needs its elements and animator on the same object.");
}

void ChestViewController::Start() {
  Hide();
}

void ChestViewController::OnDestroy() {
  // An ad that answers after the screen is gone finds nothing to grant.
  _alive.reset();
}

void ChestViewController::Update() {
  ChestViewElements& e = *_elements;
  if (_showFps) {
    const float dt = pb::Time::DeltaTime();
    // A frame of no time (a paused or first frame) has no rate to show.
    if (dt > 0) {
      _deltaTime += (dt - _deltaTime) * 0.1f;
      if (_deltaTime > 0)
        e.RevealLabel->SetText(std::to_string(static_cast<int>(std::ceil(1.0f / _deltaTime))));
    }
  }
  if (SimpleTimer::Expired(_openTimer)) {
    _openTimer.reset();
    if (auto* canvas = _canvasAnimator.Get()) canvas->AnimateShadow(false);
    _animator->AnimateOverview();
    _overviewTimer = SimpleTimer::FromSeconds(_overviewDuration);
  } else if (SimpleTimer::Expired(_overviewTimer)) {
    _overviewTimer.reset();
    SetButtonsEnabled(true);
  }
  if (_animator->LightVisible) {
    if (auto* canvas = _canvasAnimator.Get()) e.ChestLight->SetScale(canvas->ChestScale());
  }
}

bool ChestViewController::ChooseOffer() {
  if (!_inventoryConfig || _inventoryConfig->Items.size() < 2) {
    pb::Log::Error("The chest view has no gear catalogue of two items or more to offer from.");
    return false;
  }
  const auto& items = _inventoryConfig->Items;
  int64_t opened = 0;
  if (PlayerStateManager::Instance().FindOpenedChests(opened) && opened == 0 && items.size() >= 3) {
    _materials = {items[1], items[2]};
    _quantities = {FirstChestQuantity, FirstChestQuantity};
    return true;
  }
  const auto picked = _inventoryConfig->PickRandomItems(2);
  _materials = {picked[0], picked[1]};
  const int pair = pb::Random::Range(0, 3);
  _quantities = {QuantityPairs[pair][0], QuantityPairs[pair][1]};
  return true;
}

void ChestViewController::BindOffer(size_t index) {
  const InventoryItem& item = *_materials[index];
  const int quantity = _quantities[index];
  ChestLoot& loot = _elements->Loot[index];
  loot.Title->SetText(pb::Format::Pattern("{0}X {1} MATERIAL", quantity, item.Title));
  loot.Thumbnail->SetBackgroundImage(item.Thumbnail);
  PlayerStateManager& state = PlayerStateManager::Instance();
  std::shared_ptr<const InventoryItemDTO> owned;
  int64_t count = 0;
  // Without the record or the count the icon and badge keep what they showed.
  if (!state.FindInventoryItem(item.Type, owned) || !owned || !state.FindMaterials(item.Type, count)) return;
  if (_globalColors) loot.Icon->SetBackgroundImageTint(_globalColors->GetRarityColor(owned->Rank));
  // The badge says this offer is what makes a rank-up possible.
  const bool newlyPossible = InventoryItem::CanRankUp(owned->Rank, count + quantity) &&
                             !InventoryItem::CanRankUp(owned->Rank, count);
  loot.Badge->SetDisplay(newlyPossible ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
}

void ChestViewController::SetButtonsEnabled(bool enabled) {
  ChestViewElements& e = *_elements;
  // Disabled, they also let taps through: the folded offers lie over the chest, whose tap
  // opens it, and a disabled element would swallow that tap.
  const pb::PickingMode picking = enabled ? pb::PickingMode::Position : pb::PickingMode::Ignore;
  e.ClaimButton->SetEnabled(enabled);
  e.ClaimButton->SetPickingMode(picking);
  for (ChestLoot& loot : e.Loot) {
    loot.Button->SetEnabled(enabled);
    loot.Button->SetPickingMode(picking);
  }
}

void ChestViewController::Show() {
  if (!ChooseOffer()) return;
  BindOffer(0);
  BindOffer(1);
  ++_showing;
  _animator->Reset();
  _openTimer.reset();
  _overviewTimer.reset();
  if (auto* menu = _mainMenuController.Get()) menu->ShowFullScreen(false);
  _shown = true;
  if (auto* canvas = _canvasAnimator.Get()) {
    canvas->Show();
    canvas->Configure(true, true, true, true);
  }
  _elements->View->SetDisplay(pb::DisplayStyle::Flex);
  if (auto* chest = _chestAnimator.Get()) chest->SetTrigger("Show");
  _appearTimer = SimpleTimer::FromSeconds(_appearDuration);
  _opened = false;
  _animator->AnimateView = true;
  _animator->SetRevealLabelWanted(true, _appearDuration);
  SetButtonsEnabled(false);
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnChestOpen();
  SetMusic(MainMenuMusicScene::Chest);
}

void ChestViewController::Hide() {
  // Only a showing gives the full-screen mode back: the hide at start must not end another
  // screen's (the unlock reveal's) before it has shown.
  if (_shown) {
    _shown = false;
    if (auto* menu = _mainMenuController.Get()) menu->HideFullScreen();
  }
  if (auto* canvas = _canvasAnimator.Get()) canvas->Hide();
  ChestViewElements& e = *_elements;
  e.View->SetDisplay(pb::DisplayStyle::None);
  e.ChestLight->SetDisplay(pb::DisplayStyle::None);
  e.ChestLight->SetOpacity(0);
  _animator->AnimateView = false;
  _animator->LightVisible = false;
  _animator->Reset();
  _openTimer.reset();
  _overviewTimer.reset();
  SetMusic(MainMenuMusicScene::MainMenu);
}

void ChestViewController::OnChestDrop() {
  if (auto* canvas = _canvasAnimator.Get()) {
    canvas->AnimateShadow(true);
    canvas->AnimateOutlineAppear();
  }
}

void ChestViewController::OnScreenClick() {
  if (!_shown || _opened || SimpleTimer::Running(_appearTimer)) return;
  _opened = true;
  _animator->AnimateLootContainer();
  if (auto* chest = _chestAnimator.Get()) chest->SetTrigger("Open");
  auto* canvas = _canvasAnimator.Get();
  if (canvas) canvas->AnimateOutlineDisappear();
  _openTimer = SimpleTimer::FromSeconds(_openDuration);
  if (canvas) canvas->AnimateBackgroundSpeed();
  _animator->SetRevealLabelWanted(false);
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnChestScreenTap();
  PlayerAnalytics::Instance().OpenChest();
}

void ChestViewController::OnLootContainerVisible() {
  auto* audio = AudioFeedbackEvents::Instance();
  if (!audio) return;
  for (size_t i = 0; i < _materials.size(); ++i)
    if (_materials[i]) audio->OnChestItem(*_materials[i], static_cast<int>(i));
}

bool ChestViewController::ChestLeft() const {
  int64_t chests = 0;
  if (!PlayerStateManager::Instance().FindPlayerChests(chests)) return true;
  if (chests > 0) return true;
  pb::Log::Warning("The chest view found no chest left to open.");
  return false;
}

void ChestViewController::OnLootClick(int index) {
  // While an ad for both offers plays, a single pick would use the chest a second time.
  if (_adPending || !_shown || index < 0 || index > 1) return;
  const size_t i = static_cast<size_t>(index);
  if (!_materials[i]) return;
  auto* receiver = PlayerCommandReceiver::Instance();
  if (!receiver) return;
  if (!ChestLeft()) {
    Hide();
    return;
  }
  const std::string type = _materials[i]->Type;
  const int quantity = _quantities[i];
  receiver->OpenChest(type, quantity, true);
  PlayerAnalytics::Instance().ChestItemPicked(type, quantity);
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
  Hide();
  OnMaterialPurchased.Invoke(type, quantity);
}

void ChestViewController::OnClaimClick() {
  // One ad at a time: a second tap while it plays would grant both offers twice.
  AdPresenter& ads = AdPresenter::Instance();
  if (_adPending || ads.RewardedVideoPlaying() || !_shown) return;
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
  // Checked before a skip-ad token is spent on a chest that is no longer there.
  if (!ChestLeft()) {
    Hide();
    return;
  }
  if (ads.SkipAd()) {
    GrantBoth();
    return;
  }
  _adPending = true;
  std::weak_ptr<bool> alive = _alive;
  const int showing = _showing;
  // No ad to show grants both anyway (the second argument).
  ads.ShowRewardedAd(
      [this, alive, showing](bool rewarded) {
        if (alive.expired()) return;  // the screen is gone, and its scene's receiver with it
        _adPending = false;
        // The answer belongs to the chest it was asked for, still on screen.
        if (!rewarded || showing != _showing || !_shown) return;
        GrantBoth();
      },
      true, RewardedVideoRequestSource::ChestScreen);
}

void ChestViewController::GrantBoth() {
  // The profile may have changed while the ad played (the cloud's answer).
  if (!_materials[0] || !_materials[1] || !ChestLeft()) {
    Hide();
    return;
  }
  auto* receiver = PlayerCommandReceiver::Instance();
  if (!receiver) return;
  const std::string first = _materials[0]->Type, second = _materials[1]->Type;
  const int firstQuantity = _quantities[0], secondQuantity = _quantities[1];
  // One chest is used: the first pick opens it, the second only adds its materials.
  receiver->OpenChest(first, firstQuantity, true);
  receiver->OpenChest(second, secondQuantity, false);
  PlayerAnalytics::Instance().ChestAllItemsPicked(first, firstQuantity, second, secondQuantity);
  Hide();
  OnMaterialPurchased.Invoke(first, firstQuantity);
}

}  // namespace planetbot
