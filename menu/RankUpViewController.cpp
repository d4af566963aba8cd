/*
 * Shows the full-screen reveal for an item and reports the power change once it is closed. Show
 * looks up the player's record of the item, paints the state before the rank-up, takes the menu's
 * full-screen mode and starts the animator, which later brings in the new rank. OnCloseClick is
 * ignored until the animator reports the reveal complete; then it hides the screen and raises
 * OnRankUpViewClosed. The _shown flag pairs the taking of the full-screen mode and music with
 * their return.
 */
#include "menu/RankUpViewController.h"

#include <cmath>

#include "backend/profile/PlayerStateManager.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "foundation/audio/MainMenuMusic.h"
#include "hud/GlobalColors.h"
#include "menu/AlertLockedController.h"
#include "menu/ChestCanvasAnimator.h"
#include "menu/MainMenuController.h"
#include "menu/RankUpViewAnimator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RankUpViewController);

namespace {

void SetMusic(MainMenuMusicScene scene) {
  if (auto* music = MainMenuMusic::Instance()) music->MusicScene = scene;
}

}  // namespace

void RankUpViewController::Awake() {
  _globalColors = GlobalColors::Find(*this);
  _mainMenuController = GetGameObject().GetComponentInParent<MainMenuController>(true);
  _elements = GetGameObject().GetComponent<RankUpViewElements>();
  _animator = GetGameObject().GetComponent<RankUpViewAnimator>();
  // Failing here lets the other methods use _elements and _animator without checks. The canvas,
  // menu, colours and audio are optional and are tested at each use.
  if (!_elements.Get() || !_elements->RootElement || !_animator.Get())
    throw pb::InvalidOperationError("The rank-up reveal needs its elements and animator on the same object.");
}

void RankUpViewController::Start() {
  Hide();
  // Gives the Show without arguments an item to work with; if it is null, that Show returns
  // without doing anything.
  _localItem = _debugItem;
}

void RankUpViewController::Update() {
  if (!_showFps) return;
  const float dt = pb::Time::DeltaTime();
  // A frame of no time (a paused or first frame) has no rate to show.
  if (!(dt > 0)) return;
  // Moves a tenth of the way towards each new frame time to steady the number. As it starts from
  // 0, the first readings are too high: at a steady 0.02 per frame the average is 0.002 and then
  // 0.0038, about 500 and then 264 frames per second, before it settles near 50.
  _deltaTime += (dt - _deltaTime) * 0.1f;
  if (_deltaTime > 0)
    _elements->RankTitle->SetText(std::to_string(static_cast<int>(std::ceil(1.0f / _deltaTime))));
}

void RankUpViewController::Show(std::shared_ptr<const InventoryItem> item, int oldPower, int newPower) {
  _localItem = std::move(item);
  _oldPower = oldPower;
  _newPower = newPower;
  Show();
}

void RankUpViewController::Show() {
  std::shared_ptr<const InventoryItemDTO> record;
  // An item the player has no record of shows nothing, and this is decided before any sound,
  // display or full-screen change is made.
  if (!_localItem || !PlayerStateManager::Instance().FindInventoryItem(_localItem->Type, record)) return;
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnInventoryItemRankUp();
  // Painted before the view is displayed, so the first visible frame already has the old rank's
  // look in place of the plain one left by Reset.
  BindView(*_localItem, *record);
  // Taken only when no reveal is up, so repeated calls to Show are still matched by the single
  // HideFullScreen in Hide.
  if (auto* menu = _mainMenuController.Get(); menu && !_shown) menu->ShowFullScreen(false);
  _shown = true;
  _elements->View->SetDisplay(pb::DisplayStyle::Flex);
  if (auto* canvas = _canvasAnimator.Get()) {
    canvas->Show();
    canvas->Configure(false, false, false, false);
  }
  // The record already carries the new rank, so this is the rank to reveal, not the one to start
  // from.
  _animator->Reveal(record->Rank);
  if (auto* canvas = _canvasAnimator.Get()) canvas->AnimateBackgroundSpeed();
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnRankUpOpen();
  SetMusic(MainMenuMusicScene::RankUp);
}

void RankUpViewController::Hide() {
  _elements->View->SetDisplay(pb::DisplayStyle::None);
  if (auto* canvas = _canvasAnimator.Get()) canvas->Hide();
  // Also clears RevealComplete, so a second tap on a closed screen is ignored by OnCloseClick.
  _animator->Reset();
  // Only a reveal that took the full-screen mode gives it back: the hide at start (or a
  // second one) must not end another screen's full-screen mode, such as the unlock reveal's.
  if (_shown) {
    _shown = false;
    if (auto* menu = _mainMenuController.Get()) menu->HideFullScreen();
    SetMusic(MainMenuMusicScene::MainMenu);
  }
}

void RankUpViewController::OnCloseClick() {
  if (!_animator->RevealComplete) return;
  // Hiding comes before the event, so listeners run with the full-screen mode already given back.
  // The item and both powers survive Hide and can still be read below.
  Hide();
  std::shared_ptr<const InventoryItemDTO> record;
  if (_localItem && PlayerStateManager::Instance().FindInventoryItem(_localItem->Type, record))
    OnRankUpViewClosed.Invoke(_oldPower, _newPower, record->Rank == 1);
}

void RankUpViewController::BindView(const InventoryItem& localItem, const InventoryItemDTO& remoteItem) {
  RankUpViewElements& e = *_elements;
  const int rank = remoteItem.Rank;
  const int level = remoteItem.Level;
  // The rank before this one, never below 0: rank 3 gives 2, and rank 1, a fresh unlock, gives 0.
  const int old = std::max(rank - 1, 0);
  e.Thumbnail->SetBackgroundImage(localItem.Thumbnail);
  if (_globalColors) {
    e.Icon->SetBackgroundImageTint(_globalColors->GetTranslucentRarityColor(old));
    e.IconBorder->SetBackgroundImageTint(_globalColors->GetRarityColor(old));
    e.RankLabel->SetTextColor(_globalColors->GetRarityColor(old));
    e.Progress->SetBackgroundColor(_globalColors->GetRarityColor(old));
    // The flash alone takes the new rank's colour in advance; it stays unseen because Reset left
    // the overlay's opacity at 0.
    e.ScreenFlashOverlay->SetBackgroundColor(_globalColors->GetRarityColor(rank));
  }
  e.RankLabel->SetText(InventoryItem::GetRarity(old, true));
  e.Progress->SetScale(pb::Vector2{static_cast<float>(old) / InventoryItem::MaxRank, 1});
  // Both values are taken at the same level, so the difference is what the rank alone adds: 120 at
  // the new rank against 100 at the old reads "+20".
  e.Stat1Text->SetText(
      pb::Format::Pattern("{0} increased +{1}", localItem.GetStatLabel(false, true),
                          localItem.GetStatValue(level, rank) - localItem.GetStatValue(level, old)));
  // An unlock has no earlier maximum worth naming, so only the new one is given. From rank 2 on
  // both are shown, for rank 2 the maximum levels of ranks 1 and 2.
  if (rank <= 1)
    e.Stat2Text->SetText(
        pb::Format::Pattern("Maximum level increased to {0}", InventoryItem::GetMaxLevel(rank)));
  else
    e.Stat2Text->SetText(pb::Format::Pattern("Maximum level increased from {0} to {1}",
                                             InventoryItem::GetMaxLevel(rank - 1),
                                             InventoryItem::GetMaxLevel(rank)));
}

}  // namespace planetbot
