#pragma once

#include <memory>
#include <string>

#include "backend/loader/ILoaderViewEvents.h"
#include "backend/loader/LoaderViewElements.h"
#include "backend/startup/LoadingDisplay.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "rules/campaign/StoryConfig.h"
#include "rules/unlocks/LockingConfig.h"

namespace planetbot {

/// The screen between the menu and a level. On the way out of a level it first turns the
/// finished run into commands (`SaveLevel`); then it shows the progress of the minimum display
/// time, the emptying of the command queue and the background load of the next scene, and
/// lets that scene in only once every pending command is confirmed, after an interstitial for
/// a won level where the rules ask for one.
class LoaderViewController : public pb::Component, public ILoaderViewEvents {
 public:
  void OnRetryClick() override;

  /// Queues the commands of a won or lost run: its material pick-ups, the skip-ad tokens
  /// spent, then the victory or defeat. A step that is refused is logged and the rest still
  /// go out; a run is saved at most once.
  void SaveLevel();

  int Percent() const { return _display.Percent(); }
  bool RetryVisible() const { return _display.RetryVisible(); }
  bool Finished() const { return _finished; }
  bool ShowAd() const { return _showAd; }
  /// The scene chosen to follow; empty until its load starts.
  const std::string& NextScene() const { return _nextScene; }
  const std::shared_ptr<pb::AsyncOperation>& SceneLoadingOperation() const { return _sceneLoadingOperation; }

  static void Describe(pb::Fields<LoaderViewController>& f) {
    f.Field("_storyConfig", &LoaderViewController::_storyConfig)
        .Field("_lockingConfig", &LoaderViewController::_lockingConfig)
        .Field("_minLoadingTime", &LoaderViewController::_minLoadingTime)
        .Field("_fadeOutTime", &LoaderViewController::_fadeOutTime)
        .Field("_interstitialTimeout", &LoaderViewController::_interstitialTimeout);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void UpdateScenePart(float& progress, bool& done);
  void StartSceneLoad();
  void Leave();
  void WaitForInterstitial();
  void ShowPercentage(int percent) { _display.ShowPercentage(percent, _elements.Get()); }
  void SetRetryVisible(bool visible) { _display.SetRetryVisible(visible, _elements.Get()); }

  std::shared_ptr<const StoryConfig> _storyConfig;      ///< the campaign, for the stage flags of the run
  std::shared_ptr<const LockingConfig> _lockingConfig;  ///< the unlock levels, for the interstitial rule
  float _minLoadingTime = 1.75f;                        ///< seconds, >= 0; shortest time the screen shows
  float _fadeOutTime = 0.25f;                           ///< seconds, >= 0; from the fade-out to leaving
  /// seconds, > 0; longest wait for the interstitial's callback before the next scene comes in
  float _interstitialTimeout = 30.0f;

  pb::Handle<LoaderViewElements> _elements;
  std::shared_ptr<pb::AsyncOperation> _sceneLoadingOperation;
  SimpleTimerRef _minLoadingTimer;
  SimpleTimerRef _fadeOutTimer;
  SimpleTimerRef _interstitialTimer;
  LoadingDisplay _display{"Loader"};
  bool _setLoadImage = true;
  bool _finished = false;
  bool _showAd = false;
  bool _left = false;
  std::string _nextScene;
};

}  // namespace planetbot
