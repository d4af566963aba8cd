/*
 * Runs rewarded and interstitial ads through one mediation object and turns its events into
 * answers for the callers. Init subscribes the handlers and starts the mediation; until then the
 * availability checks answer false and show requests take the no-ad path. A show request stores
 * the caller's callback, and the closed or show-failed event later takes it out and runs it. The
 * stored callback doubles as the mark of a pending request, so handlers that find it empty leave
 * the request state alone.
 */
#include "backend/ads/AdPresenter.h"

#include "backend/ads/AdSettings.h"
#include "backend/analytics/PlayerAnalytics.h"
#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/profile/PlayerStateManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/presentation/AudioSystem.h"
#include "platform/services/AdMediation.h"

namespace planetbot {

AdPresenter& AdPresenter::Instance() {
  static AdPresenter instance;
  return instance;
}

// Null until Init has run, so callers test one pointer instead of checking the flag and the
// pointer separately.
pb::AdMediation* AdPresenter::Mediation() const {
  return _initialized ? _mediation.get() : nullptr;
}

void AdPresenter::Init() {
  if (_initialized) return;
  // Set first, so a repeated call returns above and the handlers are subscribed once. With doubled
  // subscriptions a single close event would run its handler twice.
  _initialized = true;
  _mediation = pb::AdMediation::DefaultPointer();
  pb::AdMediation& m = *_mediation;
  // All handlers are attached before the mediation is started at the end of this method, so an
  // event raised during start-up already has its listener.
  _subscriptions.push_back(m.OnInitializationCompleted.Subscribe([this] {
    pb::Log::Info("Ad mediation initialisation completed.");
    if (_mediation) _mediation->LoadInterstitial();
  }));
  _subscriptions.push_back(
      m.OnRewardedAdOpened.Subscribe([this](const pb::AdInfo& i) { OnRewardedOpened(i); }));
  _subscriptions.push_back(
      m.OnRewardedAdClosed.Subscribe([this](const pb::AdInfo& i) { OnRewardedClosed(i); }));
  _subscriptions.push_back(m.OnRewardedAdAvailable.Subscribe(
      [](const pb::AdInfo& i) { pb::Log::Info("Rewarded video available with info: " + i.ToString()); }));
  _subscriptions.push_back(
      m.OnRewardedAdUnavailable.Subscribe([] { pb::Log::Info("Rewarded video unavailable."); }));
  _subscriptions.push_back(m.OnRewardedAdShowFailed.Subscribe(
      [this](const pb::AdError& e, const pb::AdInfo& i) { OnRewardedShowFailed(e, i); }));
  _subscriptions.push_back(m.OnRewardedAdRewarded.Subscribe(
      [this](const std::string& placement, const pb::AdInfo& i) { OnRewardedRewarded(placement, i); }));
  _subscriptions.push_back(m.OnInterstitialAdReady.Subscribe(
      [](const pb::AdInfo& i) { pb::Log::Info("Interstitial ad ready with info: " + i.ToString()); }));
  _subscriptions.push_back(m.OnInterstitialAdLoadFailed.Subscribe([](const pb::AdError& e) {
    pb::Log::Warning("Interstitial ad failed to load with error: " + e.ToString());
  }));
  _subscriptions.push_back(
      m.OnInterstitialAdOpened.Subscribe([this](const pb::AdInfo& i) { OnInterstitialOpened(i); }));
  _subscriptions.push_back(m.OnInterstitialAdShowSucceeded.Subscribe([](const pb::AdInfo& i) {
    pb::Log::Info("Interstitial ad show succeeded with info: " + i.ToString());
  }));
  _subscriptions.push_back(m.OnInterstitialAdShowFailed.Subscribe(
      [this](const pb::AdError& e, const pb::AdInfo& i) { OnInterstitialShowFailed(e, i); }));
  _subscriptions.push_back(
      m.OnInterstitialAdClosed.Subscribe([this](const pb::AdInfo& i) { OnInterstitialClosed(i); }));
  // A key set on the presenter before this call wins; the settings asset is read only when that
  // field is empty.
  m.Init(ApplicationKey.empty() ? AdSettings::Load().ApplicationKey : ApplicationKey);
}

bool AdPresenter::RewardedVideoAvailable() const {
  auto m = Mediation();
  return m && m->IsRewardedVideoAvailable();
}

bool AdPresenter::InterstitialAdAvailable() const {
  auto m = Mediation();
  return m && m->IsInterstitialReady();
}

bool AdPresenter::RewardedVideoPlaying() const {
  // Already true between the request and the opening of the ad, because the callback is stored
  // before the mediation is asked to show anything.
  return _initialized && static_cast<bool>(_rewardedAction);
}

void AdPresenter::ShowRewardedAd(std::function<void(bool)> rewardedAction, bool grantRewardsIfNotAvailable,
                                 RewardedVideoRequestSource source) {
  if (_rewardedAction) {
    // Only one ad can be on screen, and the pending caller is owed its answer: the newcomer
    // is refused rather than taking over the first request's callback.
    pb::Log::Warning("A rewarded video is already pending; the new request is refused without reward.");
    if (rewardedAction) rewardedAction(false);
    return;
  }
  // Stored before the show call, since the opened, rewarded and closed handlers act on a request
  // only while this callback is set.
  _rewardedAction = std::move(rewardedAction);
  PlayerAnalytics::Instance().RewardedVideoRequested(source);
  if (ShowRewardedVideo()) {
    PlayerAnalytics::Instance().RewardedVideoShown();
    return;
  }
  PlayerAnalytics::Instance().RewardedVideoUnavailable();
  // Cleared before the call, so a callback that asks for another ad keeps its request.
  auto action = std::move(_rewardedAction);
  _rewardedAction = nullptr;
  // With no ad ready and grantRewardsIfNotAvailable true, the caller gets true although no video
  // ran. This path reports the video as unavailable and never as ended.
  if (action) action(grantRewardsIfNotAvailable);
}

void AdPresenter::ShowInterstitialAd(std::function<void()> interstitialAction) {
  _interstitialAction = std::move(interstitialAction);
  PlayerAnalytics::Instance().InterstitialVideoRequested();
  if (ShowInterstitialVideo()) {
    PlayerAnalytics::Instance().InterstitialVideoShown();
    return;
  }
  PlayerAnalytics::Instance().InterstitialVideoUnavailable();
  // Taken out and cleared before it runs; clearing afterwards would wipe a new request made from
  // inside the callback.
  auto action = std::move(_interstitialAction);
  _interstitialAction = nullptr;
  if (action) action();
}

bool AdPresenter::SkipAd() {
  PlayerStateManager& state = PlayerStateManager::Instance();
  bool skipAllAds = false;
  // The flag counts only when the lookup succeeds and the value is true. This check precedes the
  // balance, so an ad-free player keeps the tokens.
  if (state.FindPlayerSkipAllAds(skipAllAds) && skipAllAds) return true;
  int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  // Only skipAds matters here; the other balances are filled because the lookup returns them
  // together. A balance of 1 goes on to spend a token, while 0 or a failed lookup gives false.
  if (!state.FindPlayerBalance(coins, parts, skipAds, powerCores) || skipAds <= 0) return false;
  PlayerCommandReceiver* receiver = PlayerCommandReceiver::Instance();
  if (!receiver) {
    // Answering true here would grant a reward for a token that was never spent.
    pb::Log::Error("Cannot spend a skip-ad token: no command receiver is loaded.");
    return false;
  }
  receiver->SkipAd();
  // True means the command was handed to the receiver; the balance is not read again here.
  return true;
}

void AdPresenter::Pause(bool pauseStatus) {
  // A pause that arrives before Init is dropped, not remembered for later.
  if (auto m = Mediation()) m->SetPause(pauseStatus);
}

bool AdPresenter::ShowRewardedVideo() {
  // The availability check must stay first: it is false before Init, which keeps the null
  // mediation pointer from being dereferenced. A show call that itself returns false ends in the
  // same error path.
  if (RewardedVideoAvailable() && _mediation->ShowRewardedVideo()) return true;
  pb::Log::Error("Rewarded video is not available.");
  return false;
}

bool AdPresenter::ShowInterstitialVideo() {
  if (InterstitialAdAvailable() && _mediation->ShowInterstitial()) return true;
  pb::Log::Error("Interstitial ad is not available.");
  return false;
}

void AdPresenter::SetAudioPaused(bool paused) {
  // The audio system is reached only while an engine is current; otherwise the request is ignored.
  if (pb::Engine::HasCurrent()) pb::AudioSystem::Current().SetPaused(paused);
}

// Each kind of ad passes its own flag, so the end of an ad that paused nothing leaves the audio
// alone. Clearing the flag makes a second end event harmless.
void AdPresenter::ResumeAudioAfter(bool& pausedByAd) {
  if (!pausedByAd) return;
  pausedByAd = false;
  SetAudioPaused(false);
}

void AdPresenter::OnRewardedOpened(const pb::AdInfo& info) {
  pb::Log::Info("Rewarded video opened with info: " + info.ToString());
  if (!_rewardedAction) return;
  SetAudioPaused(true);
  _rewardedPausedAudio = true;
  // Forgets the result of an earlier ad. The reward event therefore has to come after the opened
  // event to count for this one.
  _rewardedVideoRewarded = false;
}

void AdPresenter::OnRewardedRewarded(const std::string& placement, const pb::AdInfo& info) {
  pb::Log::Info("Rewarded video rewarded with placement: " + placement + " and info: " + info.ToString());
  // Only recorded here; the caller hears of it when the ad closes, so game code does not run while
  // the video is still on screen.
  if (_rewardedAction) _rewardedVideoRewarded = true;
}

void AdPresenter::OnRewardedClosed(const pb::AdInfo& info) {
  pb::Log::Info("Rewarded video closed with info: " + info.ToString());
  CloseRewarded();
}

void AdPresenter::OnRewardedShowFailed(const pb::AdError& error, const pb::AdInfo& info) {
  pb::Log::Error("Rewarded video failed to show with error: " + error.ToString() +
                 " and info: " + info.ToString());
  // A failed show has no reward, whatever an earlier ad reported.
  _rewardedVideoRewarded = false;
  CloseRewarded();
}

// Common end of a rewarded request, for closed and failed ads alike. Opened, rewarded, closed
// passes true to the callback; opened, closed passes false.
void AdPresenter::CloseRewarded() {
  // The audio an ad paused comes back whatever became of its request.
  ResumeAudioAfter(_rewardedPausedAudio);
  if (!_rewardedAction) return;
  bool rewarded = _rewardedVideoRewarded;
  PlayerAnalytics::Instance().RewardedVideoEnded(rewarded);
  // Emptying the member before the call lets the callback request another ad without being refused
  // as pending, and a repeated close event finds nothing left to answer.
  auto action = std::move(_rewardedAction);
  _rewardedAction = nullptr;
  action(rewarded);
}

void AdPresenter::OnInterstitialOpened(const pb::AdInfo& info) {
  pb::Log::Info("Interstitial ad opened with info: " + info.ToString());
  // Audio is paused only for an ad that belongs to a pending request.
  if (!_interstitialAction) return;
  SetAudioPaused(true);
  _interstitialPausedAudio = true;
}

void AdPresenter::OnInterstitialClosed(const pb::AdInfo& info) {
  pb::Log::Info("Interstitial ad closed with info: " + info.ToString());
  CloseInterstitial();
}

void AdPresenter::OnInterstitialShowFailed(const pb::AdError& error, const pb::AdInfo& info) {
  pb::Log::Error("Interstitial ad failed to show with error: " + error.ToString() +
                 " and info: " + info.ToString());
  CloseInterstitial();
}

// Common end of an interstitial request, shown or failed. The callback takes no result, so the
// caller cannot tell the two apart.
void AdPresenter::CloseInterstitial() {
  ResumeAudioAfter(_interstitialPausedAudio);
  if (!_interstitialAction) return;
  auto action = std::move(_interstitialAction);
  _interstitialAction = nullptr;
  action();
  // Fetches the next interstitial once this request is answered; the first one is loaded when the
  // mediation reports that it is initialised.
  if (_mediation) _mediation->LoadInterstitial();
}

}  // namespace planetbot
