/*
 * Drives the splash screen from Update in two phases. The first blends minimum time, scene load
 * and cloud state into a percentage, or shows the retry panel while the command batch reports
 * failure. When all three parts are done it creates the fade-out timer, whose presence selects the
 * second phase: waiting for expiry, then letting the loaded scene activate.
 */
#include "backend/startup/SplashViewController.h"

#include <cstdint>

#include "backend/profile/PlayerStateManager.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "backend/startup/LoadingProgress.h"
#include "backend/startup/SplashViewElements.h"
#include "backend/sync/PlayerCommandBatch.h"
#include "foundation/time/SceneName.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneManager.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SplashViewController);

void SplashViewController::Awake() {
  _elements = GetComponent<SplashViewElements>();
  if (!_elements)
    throw pb::InvalidOperationError("The splash screen needs its SplashViewElements on the same object.");
}

void SplashViewController::Start() {
  // Searching backwards from position 0 makes this a prefix test, so a model such as "iPad13,4"
  // matches.
  if (_elements && _elements->SplashImage && pb::Device::Model().rfind("iPad", 0) == 0 &&
      !_iPadSplashImage.empty())
    _elements->SplashImage->SetBackgroundImage(_iPadSplashImage);
  _minLoadingTimer = SimpleTimer::CreateFromSeconds(_minLoadingTime);
  _display.HideRetry(_elements.Get());
}

void SplashViewController::OnRetryClick() {
  if (auto* batch = PlayerCommandBatch::Instance()) batch->Retry();
}

void SplashViewController::Update() {
  if (_fadeOutTimer) {
    if (SimpleTimer::Expired(_fadeOutTimer) && _sceneLoadingOperation)
      _sceneLoadingOperation->AllowSceneActivation = true;
    return;
  }

  PlayerCommandBatch* batch = PlayerCommandBatch::Instance();
  const bool cloudDone = batch && batch->Initialized();
  const float cloud = cloudDone ? 1.0f : 0.0f;
  // Returning here freezes the percentage and starts no scene load while the failure lasts; the
  // next frame without it hides the panel again.
  if (!cloudDone && batch && batch->Failed()) {
    SetRetryVisible(true);
    return;
  }
  SetRetryVisible(false);

  bool minimumDone = false;
  const float minimum = LoadingProgress::MinimumTime(_minLoadingTimer, _minLoadingTime, minimumDone);

  float scene = 0;
  bool sceneDone = false;
  if (_sceneLoadingOperation) {
    scene = _sceneLoadingOperation->Progress();
    sceneDone = scene >= LoadingProgress::SceneLoadedProgress;
  } else {
    // Tried again each frame until a player level is found, since no operation exists before that.
    StartSceneLoad();
  }

  if (minimumDone && cloudDone && sceneDone) {
    // Set outright because a held scene load stops at 0.9: the weighted sum would be 0.6 + 0.18 +
    // 0.2, showing 98.
    ShowPercentage(100);
    FadeOut();
    _fadeOutTimer = SimpleTimer::CreateFromSeconds(_fadeOutTime);
    return;
  }
  ShowPercentage(LoadingProgress::Percent(minimum, scene, cloud));
}

void SplashViewController::StartSceneLoad() {
  int64_t level = 0;
  if (!PlayerStateManager::Instance().FindPlayerLevel(level)) return;
  const std::string* next = &SceneName::MainMenu;
  if (level <= 0) {
    if (!_inventoryConfig)
      throw pb::InvalidOperationError("The splash screen has no InventoryConfig for the tutorial run.");
    _loadingGameScene = true;
    // The run and its loadout are filled before the load begins, so both are ready when the level
    // scene activates.
    PlayerLoot::Instance().StartTutorial();
    PlayerLoadout::Instance().SetTutorial(_inventoryConfig->BaseHp, _inventoryConfig->BaseAtk);
    next = &SceneName::Game;
  }
  _sceneLoadingOperation = pb::SceneManager::Get().LoadSceneAsync(*next);
  // Holds the scene back so that it cannot replace the splash before the minimum time and the
  // fade-out have passed.
  _sceneLoadingOperation->AllowSceneActivation = false;
}

void SplashViewController::FadeOut() {
  if (!_elements) return;
  // The picture stays on the way to the menu until the menu covers it.
  auto& target = _loadingGameScene ? _elements->SplashImage : _elements->ProgressContainer;
  if (target) target->SetOpacity(0);
}

}  // namespace planetbot
