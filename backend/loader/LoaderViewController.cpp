/*
 * Runs the loader screen between scenes: it queues the finished run's result, waits, then fades
 * out and lets the next scene in. `Start` saves the run before the first `Update`, so the command
 * queue is already filled when its emptiness is first tested. `Update` then waits for the minimum
 * time, the cloud and the scene load together. After the fade, `Leave` activates the loaded scene,
 * directly or once an interstitial has called back or timed out.
 */
#include "backend/loader/LoaderViewController.h"

#include <exception>
#include <string>

#include "backend/ads/AdPresenter.h"
#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/commands/PlayerCommandStack.h"
#include "backend/loader/LoadImageManager.h"
#include "backend/loader/LoaderViewElements.h"
#include "backend/profile/PlayerStateManager.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "backend/startup/LoadingProgress.h"
#include "backend/sync/PlayerCommandBatch.h"
#include "foundation/time/SceneName.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "rules/profile/TaskProgressDTO.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LoaderViewController);

void LoaderViewController::Awake() {
  _elements = GetComponent<LoaderViewElements>();
  if (!_elements)
    throw pb::InvalidOperationError("The loader screen needs its LoaderViewElements on the same object.");
}

void LoaderViewController::Start() {
  // A level left from the pause view or its slow-motion defeat would otherwise leave the
  // game clock stopped or halved, and with it this screen's timers and the batch retries.
  pb::Time::SetTimeScale(1);
  _display.HideRetry(_elements.Get());
  _minLoadingTimer = SimpleTimer::CreateFromSeconds(_minLoadingTime);
  SaveLevel();
}

void LoaderViewController::OnRetryClick() {
  // Without a batch component there is nothing to retry, and the click is ignored.
  if (auto* batch = PlayerCommandBatch::Instance()) batch->Retry();
}

void LoaderViewController::SaveLevel() {
  PlayerLoot& loot = PlayerLoot::Instance();
  const PlayerLootState state = loot.State();
  // Any other state, such as a run about to be played, has no result to save.
  if (state != PlayerLootState::Victory && state != PlayerLootState::Defeat &&
      state != PlayerLootState::Abandoned)
    return;
  // The saved mark lives in `PlayerLoot`, not in this screen, so a later loader scene does not
  // queue the same run twice.
  if (!PlayerStateManager::Instance().Initialized() || loot.ResultSaved()) return;
  PlayerCommandReceiver* receiver = PlayerCommandReceiver::Instance();
  if (!receiver) {
    // Nothing is marked saved, so a loader scene that holds a receiver can still save it.
    pb::Log::Error("Cannot save the level: no command receiver is loaded.");
    return;
  }

  // The victory or defeat carries the run's loot and progress: a pick-up or token that the
  // cached profile refuses must not keep it from being sent.
  for (const PlayerCollectedMaterial& material : loot.CollectedMaterials()) {
    try {
      receiver->CollectMaterial(material.Type, material.Quantity);
    } catch (const std::exception& e) {
      pb::Log::Error("The material pick-up " + material.Type + " x" + std::to_string(material.Quantity) +
                     " could not be saved: " + e.what());
    }
  }
  // One command per token: two spent tokens queue two `SKIP_AD` commands, and a refusal of the
  // first does not stop the second.
  for (int i = 0; i < loot.UsedSkipAds(); ++i) {
    try {
      receiver->SkipAd();
    } catch (const std::exception& e) {
      pb::Log::Error(std::string("A spent skip-ad token could not be saved: ") + e.what());
    }
  }
  if (state == PlayerLootState::Abandoned) {
    // A run left from the pause view has no result to send, only the tokens it spent.
    loot.MarkResultSaved();
    return;
  }

  // Both flags stay false when the level or its stage cannot be found; the result is still sent.
  bool hard = false;
  bool boss = false;
  if (_storyConfig) {
    std::shared_ptr<const LevelConfig> level;
    std::shared_ptr<const StageConfig> stage;
    if (_storyConfig->FindCurrentLevel(loot.Level(), level, stage) && stage) {
      hard = stage->HardStage;
      boss = stage->BossFight;
    }
  } else {
    pb::Log::Error("The loader screen has no StoryConfig: the run is saved without its stage flags.");
  }

  TaskProgressDTO progress;
  progress.Kill = loot.KilledEnemies();
  progress.Missile = loot.UsedMissiles();
  progress.Shotgun = loot.UsedShotguns();
  progress.Workbench = loot.UsedWorkbench();
  progress.Hard = hard;
  progress.Boss = boss;
  // Queued after the pick-ups and tokens. The queue keeps its order, so the run's result stands
  // behind them.
  if (state == PlayerLootState::Victory)
    receiver->Victory(loot.Level(), loot.CollectedCoins(), loot.CollectedParts(), loot.CollectedPowerCores(),
                      loot.DropMaterialChest(), progress);
  else
    receiver->Defeat(loot.Level(), loot.CollectedCoins(), loot.CollectedParts(), loot.CollectedPowerCores(),
                     progress);
  // Set only after the result has been queued. An error thrown before this point leaves the run
  // unmarked.
  loot.MarkResultSaved();
}

void LoaderViewController::Update() {
  // Once the three waits are over, the progress code below is no longer reached; only the fade and
  // a possible ad wait remain.
  if (_finished) {
    if (_fadeOutTimer && SimpleTimer::Expired(_fadeOutTimer)) {
      _fadeOutTimer.reset();
      Leave();
    }
    WaitForInterstitial();
    return;
  }

  // Without a batch component nothing here would empty the queue, so the cloud part counts as done
  // instead of blocking the screen.
  const bool cloudDone = !PlayerCommandBatch::Instance() || PlayerCommandStack::Instance().Empty();
  const float cloud = cloudDone ? 1.0f : 0.0f;
  // A failed batch stops the frame here: the percentage stands still and the scene part is not
  // advanced until the failure clears.
  if (!cloudDone && PlayerCommandBatch::Instance()->Failed()) {
    SetRetryVisible(true);
    return;
  }
  SetRetryVisible(false);

  bool minimumDone = false;
  const float minimum = LoadingProgress::MinimumTime(_minLoadingTimer, _minLoadingTime, minimumDone);
  float scene = 0;
  bool sceneDone = false;
  UpdateScenePart(scene, sceneDone);

  // All three parts must be done in the same frame. The fade timer starts here, and `_finished`
  // keeps this block from running again.
  if (minimumDone && cloudDone && sceneDone) {
    ShowPercentage(100);
    if (_elements) {
      if (_elements->SplashImage) _elements->SplashImage->SetOpacity(0);
      if (_elements->ProgressContainer) _elements->ProgressContainer->SetOpacity(0);
    }
    _fadeOutTimer = SimpleTimer::CreateFromSeconds(_fadeOutTime);
    _finished = true;
    return;
  }
  ShowPercentage(LoadingProgress::Percent(minimum, scene, cloud));
}

void LoaderViewController::UpdateScenePart(float& progress, bool& done) {
  progress = 0;
  done = false;
  LoadImageManager& images = LoadImageManager::Instance();
  // The scene load does not begin until the picture has arrived or failed. Until then the scene
  // part reports 0 and not done.
  if (images.IsLoading()) return;
  // The picture is applied once. If none could be loaded, the splash keeps what it has and loading
  // goes on.
  if (_setLoadImage && images.HasImage()) {
    if (_elements && _elements->SplashImage) _elements->SplashImage->SetBackgroundImage(images.Image()->Name);
    _setLoadImage = false;
  }
  if (!_sceneLoadingOperation) StartSceneLoad();
  if (_sceneLoadingOperation->IsDone()) {
    progress = 1;
    done = true;
  } else {
    progress = _sceneLoadingOperation->Progress();
    // Activation is held back in `StartSceneLoad`, so a scene that is loaded but not yet activated
    // must count as done. Waiting for full completion would block the very step that allows
    // activation.
    done = progress >= LoadingProgress::SceneLoadedProgress;
  }
}

void LoaderViewController::StartSceneLoad() {
  const PlayerLootState state = PlayerLoot::Instance().State();
  // Only a run in the `Playing` state leads to the game scene; after a victory, a defeat or an
  // abandoned run the player goes to the main menu.
  _nextScene = state == PlayerLootState::Playing ? SceneName::Game : SceneName::MainMenu;
  const PlayerLoadout& loadout = PlayerLoadout::Instance();
  if (!_lockingConfig) pb::Log::Error("The loader screen has no LockingConfig: no interstitial is shown.");
  // An ad needs all of these: a victory, no `SkipAllAds`, a locking config, and a level for which
  // that config unlocks interstitials. A missing config thus means no ad, not a failure.
  _showAd = state == PlayerLootState::Victory && !loadout.SkipAllAds && _lockingConfig &&
            _lockingConfig->InterstitialAdsUnlocked(loadout.Level);
  _sceneLoadingOperation = pb::SceneManager::Get().LoadSceneAsync(_nextScene);
  // Keeps the loaded scene from replacing this screen before the fade and any ad are over; `Leave`
  // or `WaitForInterstitial` lifts it.
  _sceneLoadingOperation->AllowSceneActivation = false;
}

void LoaderViewController::Leave() {
  // Runs at most once, so the ad cannot be requested twice.
  if (_left || !_sceneLoadingOperation) return;
  _left = true;
  std::shared_ptr<pb::AsyncOperation> operation = _sceneLoadingOperation;
  if (!_showAd) {
    operation->AllowSceneActivation = true;
    return;
  }
  _interstitialTimer = SimpleTimer::CreateFromSeconds(_interstitialTimeout);
  // The callback captures the shared operation and not this controller, so it stays valid even if
  // it arrives after the screen is gone. The timer is started first, so the wait is already
  // covered if the callback never comes.
  AdPresenter::Instance().ShowInterstitialAd([operation] { operation->AllowSceneActivation = true; });
}

void LoaderViewController::WaitForInterstitial() {
  if (!_interstitialTimer) return;
  // The activation flag doubles as the sign that the ad has called back, so the timer is dropped
  // and no timeout warning is logged.
  if (_sceneLoadingOperation->AllowSceneActivation) {
    _interstitialTimer.reset();
    return;
  }
  if (!SimpleTimer::Expired(_interstitialTimer)) return;
  // An ad service that never calls back must not keep the player on this screen.
  _interstitialTimer.reset();
  pb::Log::Warning("The interstitial ad did not call back within " +
                   pb::Format::Shortest(_interstitialTimeout) + " s; the loader goes on without it.");
  _sceneLoadingOperation->AllowSceneActivation = true;
}

}  // namespace planetbot
