#pragma once

#include <memory>
#include <string>

#include "backend/startup/ISplashViewEvents.h"
#include "backend/startup/LoadingDisplay.h"
#include "backend/startup/SplashViewElements.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "rules/catalogue/InventoryConfig.h"

namespace planetbot {

/// The first screen of the process: shows the progress of the minimum display time, the first
/// profile download and the background load of the next scene, then opens the main menu, or
/// the level scene with the tutorial run for a player who has not won it yet. A failed
/// download swaps the bar for the retry panel; the next scene is never chosen before a
/// profile is cached.
class SplashViewController : public pb::Component, public ISplashViewEvents {
 public:
  void OnRetryClick() override;

  int Percent() const { return _display.Percent(); }
  bool RetryVisible() const { return _display.RetryVisible(); }
  bool LoadingGameScene() const { return _loadingGameScene; }
  bool FadingOut() const { return static_cast<bool>(_fadeOutTimer); }
  const std::shared_ptr<pb::AsyncOperation>& SceneLoadingOperation() const { return _sceneLoadingOperation; }

  static void Describe(pb::Fields<SplashViewController>& f) {
    f.Field("_inventoryConfig", &SplashViewController::_inventoryConfig)
        .Field("_minLoadingTime", &SplashViewController::_minLoadingTime)
        .Field("_fadeOutTime", &SplashViewController::_fadeOutTime)
        .Field("_iPadSplashImage", &SplashViewController::_iPadSplashImage);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StartSceneLoad();
  void FadeOut();
  void ShowPercentage(int percent) { _display.ShowPercentage(percent, _elements.Get()); }
  void SetRetryVisible(bool visible) { _display.SetRetryVisible(visible, _elements.Get()); }

  std::shared_ptr<const InventoryConfig>
      _inventoryConfig;           ///< base hit points and attack of the tutorial run
  float _minLoadingTime = 1.75f;  ///< seconds, >= 0; shortest time the screen shows
  float _fadeOutTime = 0.25f;     ///< seconds, >= 0; from the fade-out to the next scene
  std::string _iPadSplashImage;   ///< picture name; the splash picture on "iPad" devices

  pb::Handle<SplashViewElements> _elements;
  std::shared_ptr<pb::AsyncOperation> _sceneLoadingOperation;
  SimpleTimerRef _minLoadingTimer;
  SimpleTimerRef _fadeOutTimer;
  LoadingDisplay _display{"Splash"};
  bool _loadingGameScene = false;
};

}  // namespace planetbot
