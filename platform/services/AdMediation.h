#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/services/AdInfo.h"
#include "platform/services/ServiceScheduler.h"

namespace pb {

/// The ad mediation service: rewarded ads and interstitials, with their notifications
/// raised on the main thread in later frames.
///
/// On this machine a stand-in network serves the ads: once initialised it always has a
/// rewarded ad ready, loads an interstitial when asked, and plays an ad for `PlaySeconds`
/// of real time, after which a rewarded ad reports its reward and closes. Tests script
/// availability and failures through the public settings below.
class AdMediation {
 public:
  /// The process's service (replaceable for tests).
  static AdMediation& Default();
  /// The process's service as a shared pointer, for holders that must keep it alive.
  static std::shared_ptr<AdMediation> DefaultPointer();
  static void SetDefault(std::shared_ptr<AdMediation> mediation);

  // ---- stand-in settings ----
  float PlaySeconds = 0;              ///< real seconds an ad stays on screen, >= 0
  bool RewardedAvailable = true;      ///< the network has a rewarded ad to give
  bool InterstitialAvailable = true;  ///< the network fills interstitial loads
  bool RewardOnClose = true;          ///< a rewarded ad played to its end grants its reward
  /// The next show fails with this error instead of playing.
  std::optional<AdError> FailNextShow;

  /// Starts the service with the application key (nine lower-case hexadecimal digits, a
  /// setting of the game). A malformed key is logged as an error and nothing starts.
  void Init(const std::string& applicationKey);
  bool IsInitialized() const { return _initialized; }
  bool IsRewardedVideoAvailable() const;
  bool IsInterstitialReady() const;
  void LoadInterstitial();
  /// Returns false (showing nothing) when no ad is ready.
  bool ShowRewardedVideo(const std::string& placement = "DefaultRewardedVideo");
  bool ShowInterstitial(const std::string& placement = "DefaultInterstitial");
  /// The application's pause state, passed on to the network.
  void SetPause(bool paused) { _paused = paused; }
  bool IsPaused() const { return _paused; }

  // ---- notifications ----
  pb::Event<> OnInitializationCompleted;
  pb::Event<const AdInfo&> OnRewardedAdOpened;
  pb::Event<const AdInfo&> OnRewardedAdClosed;
  pb::Event<const AdInfo&> OnRewardedAdAvailable;
  pb::Event<> OnRewardedAdUnavailable;
  pb::Event<const AdError&, const AdInfo&> OnRewardedAdShowFailed;
  /// The placement's name and the ad.
  pb::Event<const std::string&, const AdInfo&> OnRewardedAdRewarded;
  pb::Event<const AdInfo&> OnInterstitialAdReady;
  pb::Event<const AdError&> OnInterstitialAdLoadFailed;
  pb::Event<const AdInfo&> OnInterstitialAdOpened;
  pb::Event<const AdInfo&> OnInterstitialAdShowSucceeded;
  pb::Event<const AdError&, const AdInfo&> OnInterstitialAdShowFailed;
  pb::Event<const AdInfo&> OnInterstitialAdClosed;

  static bool IsValidApplicationKey(const std::string& key);

 private:
  AdInfo Info(const std::string& unit, const std::string& placement) const;

  bool _initialized = false;
  bool _paused = false;
  bool _rewardedShowing = false;
  bool _interstitialLoading = false;
  bool _interstitialReady = false;
  bool _interstitialShowing = false;
  PostedWork _work;
};

}  // namespace pb
