/*
 * Drives AdPresenter against a scriptable mediation service, and the start-up tracking and consent
 * prompts against scriptable services of their own. Both fixtures install their services as
 * process-wide defaults and then build an engine. Ad and prompt results arrive only as frames are
 * stepped, so the tests step a chosen amount of time and then look at callbacks, recorded events,
 * log lines and the audio pause. Teardown destroys the engine first and clears the defaults
 * afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "backend/ads/AdPresenter.h"
#include "backend/ads/AppTrackingTransparencyPrompt.h"
#include "backend/ads/ConsentManagementPrompt.h"
#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/commands/PlayerCommandStack.h"
#include "backend/profile/PlayerStateManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/presentation/AudioSystem.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/services/ConsentService.h"
#include "platform/services/SocialService.h"
#include "platform/services/TrackingPrompt.h"
#include "rules/profile/ProfileJson.h"
#include "tests/rules/ProfileFixtures.h"

namespace planetbot {
namespace {

using Json = nlohmann::json;

class AdPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The command stack is a singleton that outlives a test. It is emptied here because the SkipAd
    // tests compare absolute counts.
    PlayerCommandStack::Instance().Remove(PlayerCommandStack::Instance().Count());
    analytics = std::make_shared<pb::RecordingAnalyticsService>();
    analytics->SetInitialized(true);
    pb::Analytics::Set(analytics);
    mediation = std::make_shared<pb::AdMediation>();
    pb::AdMediation::SetDefault(mediation);
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Test");
    // SkipAd needs a live receiver to queue its command; without one it returns false and logs an
    // error.
    engine->CreateGameObject("Receiver")->AddComponent<PlayerCommandReceiver>();
    presenter.ApplicationKey = "5b81e0d2a";
  }
  void TearDown() override {
    // Scene objects are destroyed while the default services are still installed, so their
    // teardown does not run against cleared ones.
    engine.reset();
    pb::AdMediation::SetDefault(nullptr);
    pb::Analytics::Set(nullptr);
    PlayerCommandStack::Instance().Remove(PlayerCommandStack::Instance().Count());
  }
  // Takes the full fixture profile, overrides the two fields that decide about skipping, and
  // replaces the cached profile with the result. The cache is a singleton, so a test that depends
  // on the balance has to call this itself.
  void Install(int64_t skipAds, bool skipAllAds) {
    Json profile = test::LoadFixture("profile_full.json");
    profile["Balance"]["SkipAds"] = skipAds;
    profile["SkipAllAds"] = skipAllAds;
    PlayerStateManager::Instance().UpdateData(ProfileJson::DecodeProfile(profile));
  }
  int64_t SkipAds() {
    int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
    PlayerStateManager::Instance().FindPlayerBalance(coins, parts, skipAds, powerCores);
    return skipAds;
  }
  // Brings the presenter to the state in which ads can be shown, then forgets the events so far,
  // so that Events() holds only what the test itself causes. Tests that do not call this run
  // against a presenter that was never initialised.
  void Started() {
    presenter.Init();
    engine->StepFrames(2);  // initialised, first interstitial loaded
    analytics->Clear();
  }
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (auto& e : analytics->Events()) out.push_back(e.Name);
    return out;
  }
  bool AudioPaused() { return pb::AudioSystem::Current().Paused(); }

  std::shared_ptr<pb::RecordingAnalyticsService> analytics;
  std::shared_ptr<pb::AdMediation> mediation;
  std::unique_ptr<pb::Engine> engine;
  AdPresenter presenter;
};

using Names = std::vector<std::string>;

// Init is not called, so no ad can be shown and the second argument of ShowRewardedAd becomes the
// answer: true grants the reward, false withholds it. Either way the callback runs before the call
// returns.
TEST_F(AdPresenterTest, WithoutTheServiceARewardIsGrantedAtOnce) {
  std::optional<bool> got;
  presenter.ShowRewardedAd([&](bool r) { got = r; }, true, RewardedVideoRequestSource::DailyShop);
  EXPECT_EQ(got, true);
  EXPECT_EQ(Events(), (Names{"rewardedVideoRequested", "rewardedVideoUnavailable"}));
  EXPECT_FALSE(presenter.RewardedVideoPlaying());
  got.reset();
  presenter.ShowRewardedAd([&](bool r) { got = r; }, false, RewardedVideoRequestSource::DefeatScreen);
  EXPECT_EQ(got, false);
}

TEST_F(AdPresenterTest, ARewardedAdCallsBackWithWhetherItRewarded) {
  // A play time of one second leaves room to look at the ad while it is open. After 1/60 s it is
  // open, audio is paused and there is no answer; a further 1.1 s passes the end, and the callback
  // has run.
  mediation->PlaySeconds = 1;
  Started();
  for (bool rewards : {true, false}) {
    mediation->RewardOnClose = rewards;
    // An optional keeps "not answered yet" apart from "answered with false", which a plain bool
    // would merge.
    std::optional<bool> got;
    presenter.ShowRewardedAd([&](bool r) { got = r; }, true, RewardedVideoRequestSource::ChestScreen);
    EXPECT_TRUE(presenter.RewardedVideoPlaying());
    engine->Step(1.0f / 60);
    EXPECT_TRUE(AudioPaused());  // opened
    EXPECT_FALSE(got);
    engine->StepSeconds(1.1f);
    EXPECT_EQ(got, rewards);
    EXPECT_FALSE(AudioPaused());
    EXPECT_FALSE(presenter.RewardedVideoPlaying());
  }
  // The ended event is recorded in both rounds, so its presence alone does not mean that a reward
  // was given.
  EXPECT_EQ(Events(), (Names{"rewardedVideoRequested", "rewardedVideoShown", "rewardedVideoEnded",
                             "rewardedVideoRequested", "rewardedVideoShown", "rewardedVideoEnded"}));
}

TEST_F(AdPresenterTest, AFailedShowEndsTheRequestWithoutReward) {
  Started();
  bool first = false;
  presenter.ShowRewardedAd([&](bool r) { first = r; }, true, RewardedVideoRequestSource::DailyShop);
  engine->StepFrames(2);
  ASSERT_TRUE(first);  // a rewarded one first...
  pb::LogCapture log;
  // Set only after the first ad has finished, so the error meets the second request. That request
  // also passes true, yet gets false: the fallback reward applies when ads are unavailable, not
  // when a show fails.
  mediation->FailNextShow = pb::AdError{1023, "Show failed."};
  std::optional<bool> got;
  presenter.ShowRewardedAd([&](bool r) { got = r; }, true, RewardedVideoRequestSource::DailyShop);
  engine->StepFrames(2);
  EXPECT_EQ(got, false);  // ...does not make the failed one count as rewarded
  EXPECT_FALSE(AudioPaused());
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "Rewarded video failed to show with error: 1023"));
}

TEST_F(AdPresenterTest, ACallbackMayAskForTheNextAd) {
  Started();
  int calls = 0;
  // The function refers to itself by reference, so it has to be a named std::function that
  // outlives both requests. The counter ends the chain: call 1 asks for another ad, call 2 does
  // not.
  std::function<void(bool)> again = [&](bool) {
    if (++calls == 1) presenter.ShowRewardedAd(again, true, RewardedVideoRequestSource::WorkbenchUpgrade);
  };
  presenter.ShowRewardedAd(again, true, RewardedVideoRequestSource::WorkbenchUpgrade);
  engine->StepFrames(4);
  EXPECT_EQ(calls, 2);
}

TEST_F(AdPresenterTest, ASecondRequestWhileOneIsPendingIsRefusedAndTheFirstIsStillAnswered) {
  mediation->PlaySeconds = 1;
  Started();
  std::optional<bool> first, second;
  presenter.ShowRewardedAd([&](bool r) { first = r; }, true, RewardedVideoRequestSource::WorkbenchUpgrade);
  // One short frame opens the ad but is far from its one second of play time, so the next request
  // arrives while this one is still pending.
  engine->Step(1.0f / 60);
  ASSERT_TRUE(AudioPaused());  // the first ad is on screen
  pb::LogCapture log;
  presenter.ShowRewardedAd([&](bool r) { second = r; }, true, RewardedVideoRequestSource::DailyShop);
  EXPECT_EQ(second, false) << "refused at once, and never granted for free";
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "A rewarded video is already pending"));
  EXPECT_FALSE(first);
  EXPECT_TRUE(presenter.RewardedVideoPlaying());
  engine->StepSeconds(1.1f);
  EXPECT_EQ(first, true) << "the first caller gets the answer of its own ad";
  EXPECT_FALSE(AudioPaused());
  EXPECT_FALSE(presenter.RewardedVideoPlaying());
}

TEST_F(AdPresenterTest, InterstitialsContinueTheCallerWhenOver) {
  Started();
  EXPECT_TRUE(presenter.InterstitialAdAvailable());
  // Counts the continuations: the first two calls finish on later frames and bring it to 1 and 2,
  // the third finds no ad and continues inside the call, giving 3.
  int done = 0;
  presenter.ShowInterstitialAd([&] { ++done; });
  EXPECT_EQ(done, 0);
  engine->StepFrames(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(AudioPaused());
  EXPECT_FALSE(presenter.InterstitialAdAvailable());
  engine->StepFrames(1);
  EXPECT_TRUE(presenter.InterstitialAdAvailable());  // the next one was loaded
  // Changed while an ad is already loaded. The next call therefore still shows that one, and only
  // the load after it comes up empty.
  mediation->InterstitialAvailable = false;
  presenter.ShowInterstitialAd([&] { ++done; });
  engine->StepFrames(3);
  presenter.ShowInterstitialAd([&] { ++done; });  // none ready: at once
  EXPECT_EQ(done, 3);
  EXPECT_EQ(Events(),
            (Names{"interstitialVideoRequested", "interstitialVideoShown", "interstitialVideoRequested",
                   "interstitialVideoShown", "interstitialVideoRequested", "interstitialVideoUnavailable"}));
}

TEST_F(AdPresenterTest, InitRunsOnce) {
  presenter.Init();
  presenter.Init();
  // A second subscription would make each closed ad be handled twice, so the listener count is
  // what shows that the repeated Init did nothing.
  EXPECT_EQ(mediation->OnRewardedAdClosed.ListenerCount(), 1);
  EXPECT_TRUE(presenter.Initialized());
}

TEST_F(AdPresenterTest, AMissingKeyLeavesTheGameWithoutAds) {
  pb::LogCapture log;
  presenter.ApplicationKey = "";
  presenter.Init();  // the content's settings carry no key
  EXPECT_FALSE(mediation->IsInitialized());
  std::optional<bool> got;
  presenter.ShowRewardedAd([&](bool r) { got = r; }, true, RewardedVideoRequestSource::RewardedChest);
  EXPECT_EQ(got, true);
}

// Three cases in turn. An ad-free profile succeeds and keeps its 3 tokens with nothing queued; a
// profile with 1 token drops to 0 and queues one SKIP_AD; with 0 left the call returns false and
// the count stays at 1.
TEST_F(AdPresenterTest, SkipAdSpendsATokenUnlessTheProfileIsAdFree) {
  Install(3, true);
  EXPECT_TRUE(presenter.SkipAd());
  EXPECT_EQ(SkipAds(), 3);
  EXPECT_EQ(PlayerCommandStack::Instance().Count(), 0);
  Install(1, false);
  EXPECT_TRUE(presenter.SkipAd());
  EXPECT_EQ(SkipAds(), 0);
  ASSERT_EQ(PlayerCommandStack::Instance().Count(), 1);
  EXPECT_EQ(PlayerCommandStack::Instance().Peek()[0].Type, BatchCommandType::SKIP_AD);
  EXPECT_FALSE(presenter.SkipAd());
  EXPECT_EQ(PlayerCommandStack::Instance().Count(), 1);
}

TEST_F(AdPresenterTest, SkipAdWithoutAReceiverSpendsNothingAndSaysSo) {
  // Resetting first destroys the old scene before the new engine is built; a plain assignment
  // would construct the new engine while the old one still existed.
  engine.reset();  // the receiver goes with its scene
  engine = std::make_unique<pb::Engine>();
  Install(2, false);
  pb::LogCapture log;
  EXPECT_FALSE(presenter.SkipAd());
  EXPECT_EQ(SkipAds(), 2);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "no command receiver"));
}

class ConsentFlowTest : public ::testing::Test {
 protected:
  // The services are installed before the engine exists, so the prompts find these objects from
  // their first frame on.
  void SetUp() override {
    mediation = std::make_shared<pb::AdMediation>();
    pb::AdMediation::SetDefault(mediation);
    consent = std::make_shared<pb::ConsentService>();
    pb::ConsentService::SetDefault(consent);
    tracking = std::make_shared<pb::TrackingPrompt>();
    pb::TrackingPrompt::SetDefault(tracking);
    pb::SocialService::SetDefault(std::make_shared<pb::SocialService>());
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Startup");
  }
  void TearDown() override {
    engine.reset();
    pb::AdMediation::SetDefault(nullptr);
    pb::ConsentService::SetDefault(nullptr);
    pb::TrackingPrompt::SetDefault(nullptr);
    pb::SocialService::SetDefault(nullptr);
  }
  // The start-up scene's two prompts, wired as its content wires them.
  void Run(AdPresenter* on = nullptr) {
    // Both the presenter and the status listener are set before any frame is stepped, because a
    // tracking status reported during the five frames has to reach the consent prompt. A null
    // argument selects the fixture's own presenter.
    auto* go = engine->CreateGameObject("Prompts");
    auto* att = go->AddComponent<AppTrackingTransparencyPrompt>();
    auto* cmp = go->AddComponent<ConsentManagementPrompt>();
    cmp->SetPresenter(on ? *on : presenter);
    att->OnStatusUpdated.AddListener([cmp](AdServiceStatus s) { cmp->OnAttUpdated(s); });
    engine->StepFrames(5);
  }
  std::shared_ptr<pb::AdMediation> mediation;
  std::shared_ptr<pb::ConsentService> consent;
  std::shared_ptr<pb::TrackingPrompt> tracking;
  std::unique_ptr<pb::Engine> engine;
  AdPresenter presenter;
};

TEST_F(ConsentFlowTest, AdsStartOnceConsentAndTrackingAreSettled) {
  Run();
  EXPECT_TRUE(pb::SocialService::Default().IsInitialized());
  EXPECT_EQ(tracking->Requests(), 1);
  // Consent information is requested even though no form turns out to be needed; ads start without
  // one having been shown.
  ASSERT_TRUE(consent->LastRequest());
  EXPECT_EQ(consent->FormsShown(), 0);
  EXPECT_TRUE(presenter.Initialized());
}

TEST_F(ConsentFlowTest, DeniedTrackingSkipsTheConsentForm) {
  tracking->Answer = false;
  // Consent is marked as required so that the missing form can only be explained by the denied
  // tracking.
  consent->ConsentRequired = true;
  pb::LogCapture log;
  Run();
  EXPECT_TRUE(log.Contains("Skipping GDPR consent prompt because ATT is not authorized."));
  EXPECT_EQ(consent->FormsShown(), 0);
}

TEST_F(ConsentFlowTest, FailedConsentStepsAreLoggedAndStartNoAds) {
  struct Case {
    bool FailUpdate;
    const char* Expected;
  };
  for (const Case& c :
       {Case{true, "Failed to update consent information. Error code: 3 Message: Offline."},
        Case{false, "Failed to load and show consent form. Error code: 7 Message: No form."}}) {
    // Each row gets a new service, so the form count and the scripted failure of the previous row
    // do not carry over. The presenter is new for the same reason.
    consent = std::make_shared<pb::ConsentService>();
    pb::ConsentService::SetDefault(consent);
    consent->ConsentRequired = true;
    if (c.FailUpdate)
      consent->FailInfoUpdate = std::make_pair(3, std::string("Offline."));
    else
      consent->FailForm = std::make_pair(7, std::string("No form."));
    pb::LogCapture log;
    AdPresenter fresh;
    Run(&fresh);
    EXPECT_TRUE(log.Contains(pb::LogLevel::Error, c.Expected)) << log.All();
    // A failed information update stops the flow before the form, giving 0. A form that fails to
    // load still counts as one attempt.
    EXPECT_EQ(consent->FormsShown(), c.FailUpdate ? 0 : 1);
    EXPECT_FALSE(fresh.Initialized());  // no ads in this run
  }
}

}  // namespace
}  // namespace planetbot
