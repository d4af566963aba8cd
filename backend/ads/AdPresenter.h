#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/ads/RewardedVideoRequestSource.h"
#include "platform/core/Event.h"
#include "platform/services/AdInfo.h"

namespace pb {
class AdMediation;
}

namespace planetbot {

/// The single entry point to ads: it starts the ad mediation, keeps the one pending rewarded
/// and the one pending interstitial request, pauses the game's audio while an ad is on
/// screen, and lets a player with skip-ad tokens or the ad-free flag take rewards without
/// watching. An ad that is not ready never blocks: its callback runs at once. Main thread.
class AdPresenter {
 public:
  static AdPresenter& Instance();
  AdPresenter() = default;
  AdPresenter(const AdPresenter&) = delete;
  AdPresenter& operator=(const AdPresenter&) = delete;

  /// The mediation's application key; when empty, the one of the ad settings asset.
  std::string ApplicationKey;

  bool Initialized() const { return _initialized; }
  /// Once: listens to the mediation's notifications and starts it with the application key.
  void Init();
  bool RewardedVideoAvailable() const;
  bool InterstitialAdAvailable() const;
  /// A rewarded request is waiting for its ad.
  bool RewardedVideoPlaying() const;

  /// Shows a rewarded ad; `rewardedAction` gets whether it rewarded. When no ad is ready it
  /// gets `grantRewardsIfNotAvailable` at once. While a request is pending a new one is refused:
  /// its action gets false at once and the pending caller keeps its answer.
  void ShowRewardedAd(std::function<void(bool)> rewardedAction, bool grantRewardsIfNotAvailable,
                      RewardedVideoRequestSource source);
  /// Shows an interstitial; `interstitialAction` runs once it is over (at once without one).
  void ShowInterstitialAd(std::function<void()> interstitialAction);
  /// True without cost for an ad-free profile; otherwise spends one skip-ad token when the
  /// profile has one (true), else false.
  bool SkipAd();
  void Pause(bool pauseStatus);
  bool ShowRewardedVideo();
  bool ShowInterstitialVideo();

 private:
  pb::AdMediation* Mediation() const;
  void SetAudioPaused(bool paused);
  /// Resumes the audio when the ad of `pausedByAd` paused it, and clears the flag.
  void ResumeAudioAfter(bool& pausedByAd);
  void OnRewardedOpened(const pb::AdInfo& info);
  void OnRewardedRewarded(const std::string& placement, const pb::AdInfo& info);
  void OnRewardedClosed(const pb::AdInfo& info);
  void OnRewardedShowFailed(const pb::AdError& error, const pb::AdInfo& info);
  void CloseRewarded();
  void OnInterstitialOpened(const pb::AdInfo& info);
  void OnInterstitialClosed(const pb::AdInfo& info);
  void OnInterstitialShowFailed(const pb::AdError& error, const pb::AdInfo& info);
  void CloseInterstitial();

  bool _initialized = false;
  std::shared_ptr<pb::AdMediation> _mediation;
  std::function<void(bool)> _rewardedAction;
  bool _rewardedVideoRewarded = false;
  std::function<void()> _interstitialAction;
  bool _rewardedPausedAudio = false;  // the open rewarded ad paused the audio
  bool _interstitialPausedAudio = false;
  std::vector<pb::Subscription> _subscriptions;
};

}  // namespace planetbot
