/*
 * Simulates an ad network: calls change the state flags at once and post work that raises the
 * notifications later. Nothing loads or shows until Init has accepted a key. A rewarded ad is on
 * offer whenever the setting allows it and none is showing, while an interstitial must be loaded
 * again before each show. A show posts its opening at once and its closing after PlaySeconds, and
 * the closing work frees the slot for the next ad.
 */
#include "platform/services/AdMediation.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceScheduler.h"

namespace pb {

namespace {
std::shared_ptr<AdMediation>& CurrentAdMediation() {
  static std::shared_ptr<AdMediation> slot;
  return slot;
}
}  // namespace

AdMediation& AdMediation::Default() {
  return *DefaultPointer();
}

std::shared_ptr<AdMediation> AdMediation::DefaultPointer() {
  // Created on first use, and again on the next use after SetDefault was given a null pointer.
  if (!CurrentAdMediation()) CurrentAdMediation() = std::make_shared<AdMediation>();
  return CurrentAdMediation();
}

void AdMediation::SetDefault(std::shared_ptr<AdMediation> mediation) {
  CurrentAdMediation() = std::move(mediation);
}

bool AdMediation::IsValidApplicationKey(const std::string& key) {
  if (key.size() != 9) return false;
  for (char c : key)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

AdInfo AdMediation::Info(const std::string& unit, const std::string& placement) const {
  return AdInfo{"StandIn", unit, placement};
}

void AdMediation::Init(const std::string& applicationKey) {
  if (_initialized) return;
  // An unset key is how a checkout without a deployment's settings runs: ads stay off.
  if (applicationKey.empty()) {
    Log::Warning("The ad mediation application key is not set; ads stay off.");
    return;
  }
  if (!IsValidApplicationKey(applicationKey)) {
    Log::Error("The ad mediation application key is not nine lower-case hexadecimal digits; ads stay off.");
    return;
  }
  // Set before the posted work runs, so a second Init is ignored and an interstitial can be loaded
  // even before OnInitializationCompleted is raised. The rejected keys above leave it false, so
  // Init can be called again with a good one.
  _initialized = true;
  _work.Post([this] {
    OnInitializationCompleted.Raise();
    if (RewardedAvailable)
      OnRewardedAdAvailable.Raise(Info("rewarded", ""));
    else
      OnRewardedAdUnavailable.Raise();
  });
}

bool AdMediation::IsRewardedVideoAvailable() const {
  return _initialized && RewardedAvailable && !_rewardedShowing;
}

bool AdMediation::IsInterstitialReady() const {
  return _initialized && _interstitialReady && !_interstitialShowing;
}

void AdMediation::LoadInterstitial() {
  // A request made while one is loading or ready is dropped without a notification.
  if (!_initialized || _interstitialLoading || _interstitialReady) return;
  _interstitialLoading = true;
  _work.Post([this] {
    // Cleared before the events, so a handler of the failed load can ask for another at once.
    _interstitialLoading = false;
    if (InterstitialAvailable) {
      _interstitialReady = true;
      OnInterstitialAdReady.Raise(Info("interstitial", ""));
    } else {
      OnInterstitialAdLoadFailed.Raise(AdError{509, "No fill."});
    }
  });
}

bool AdMediation::ShowRewardedVideo(const std::string& placement) {
  if (!IsRewardedVideoAvailable()) return false;
  AdInfo info = Info("rewarded", placement);
  if (FailNextShow) {
    // Copied out and reset first, so the setting fails exactly one show. The call still returns
    // true, because the failure arrives through the event, and the rewarded ad stays available.
    AdError error = *FailNextShow;
    FailNextShow.reset();
    _work.Post([this, error, info] { OnRewardedAdShowFailed.Raise(error, info); });
    return true;
  }
  _rewardedShowing = true;
  _work.Post([this, info] { OnRewardedAdOpened.Raise(info); });
  _work.Post(
      [this, info, placement] {
        // Cleared before the events, so a handler can already show the next ad. The reward is
        // raised before the close, so a listener that acts on closing knows by then whether it was
        // earned.
        _rewardedShowing = false;
        if (RewardOnClose) OnRewardedAdRewarded.Raise(placement, info);
        OnRewardedAdClosed.Raise(info);
        if (RewardedAvailable) OnRewardedAdAvailable.Raise(info);
      },
      PlaySeconds);
  return true;
}

bool AdMediation::ShowInterstitial(const std::string& placement) {
  if (!IsInterstitialReady()) return false;
  AdInfo info = Info("interstitial", placement);
  // The loaded ad is used up even if the show then fails; another LoadInterstitial is needed
  // either way.
  _interstitialReady = false;
  if (FailNextShow) {
    AdError error = *FailNextShow;
    FailNextShow.reset();
    _work.Post([this, error, info] { OnInterstitialAdShowFailed.Raise(error, info); });
    return true;
  }
  _interstitialShowing = true;
  _work.Post([this, info] {
    OnInterstitialAdOpened.Raise(info);
    OnInterstitialAdShowSucceeded.Raise(info);
  });
  _work.Post(
      [this, info] {
        _interstitialShowing = false;
        OnInterstitialAdClosed.Raise(info);
      },
      PlaySeconds);
  return true;
}

}  // namespace pb
