/*
 * Drives the ad service through start, rewarded ads and interstitials, and compares the order of
 * its events with a list of short strings. Calls such as Init, LoadInterstitial and the shows
 * return at once, while their events arrive when a later Frame or StepSeconds runs. Tests
 * therefore call, step, then compare seen. Public fields of the service script what it answers.
 */
#include <string>
#include <vector>

#include "StandInServicesFixture.h"
#include "platform/core/Log.h"
#include "platform/services/AdMediation.h"

namespace servicetest {
namespace {

using namespace pb;

class AdMediationTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    Listen();
  }
  // Turns events into strings in one shared list, so a test can check order across different
  // events. The reward entry carries the placement and the failure entry the error code, since
  // tests compare those.
  void Listen() {
    subs.push_back(ads.OnInitializationCompleted.Subscribe([this] { seen.push_back("init"); }));
    subs.push_back(ads.OnRewardedAdOpened.Subscribe([this](const AdInfo&) { seen.push_back("rv-opened"); }));
    subs.push_back(ads.OnRewardedAdRewarded.Subscribe(
        [this](const std::string& placement, const AdInfo&) { seen.push_back("rv-rewarded:" + placement); }));
    subs.push_back(ads.OnRewardedAdClosed.Subscribe([this](const AdInfo&) { seen.push_back("rv-closed"); }));
    subs.push_back(
        ads.OnRewardedAdAvailable.Subscribe([this](const AdInfo&) { seen.push_back("rv-available"); }));
    subs.push_back(ads.OnRewardedAdUnavailable.Subscribe([this] { seen.push_back("rv-unavailable"); }));
    subs.push_back(ads.OnRewardedAdShowFailed.Subscribe(
        [this](const AdError& e, const AdInfo&) { seen.push_back("rv-failed:" + std::to_string(e.Code)); }));
    subs.push_back(
        ads.OnInterstitialAdReady.Subscribe([this](const AdInfo&) { seen.push_back("is-ready"); }));
    subs.push_back(
        ads.OnInterstitialAdLoadFailed.Subscribe([this](const AdError&) { seen.push_back("is-no-fill"); }));
    subs.push_back(
        ads.OnInterstitialAdOpened.Subscribe([this](const AdInfo&) { seen.push_back("is-opened"); }));
    subs.push_back(
        ads.OnInterstitialAdShowSucceeded.Subscribe([this](const AdInfo&) { seen.push_back("is-shown"); }));
    subs.push_back(ads.OnInterstitialAdShowFailed.Subscribe(
        [this](const AdError&, const AdInfo&) { seen.push_back("is-failed"); }));
    subs.push_back(
        ads.OnInterstitialAdClosed.Subscribe([this](const AdInfo&) { seen.push_back("is-closed"); }));
  }
  // Init answers in a later frame, hence the Frame. Clearing then drops "init" and "rv-available",
  // so tests see just the events they cause.
  void Started() {
    ads.Init("5b81e0d2a");
    Frame();
    seen.clear();
  }
  using Seen = std::vector<std::string>;

  AdMediation ads;
  // Held for the whole test to keep the handlers subscribed. Members are destroyed in reverse
  // order, so these go before ads.
  std::vector<Subscription> subs;
  Seen seen;
};

TEST_F(AdMediationTest, StartsOnlyWithAWellFormedKey) {
  LogCapture log;
  // The keys fail by upper case, by length or by a letter past f. A missing key logs a warning and
  // a malformed one an error.
  for (const char* bad : {"", "5B81E0D2A", "5b81e0d2", "5b81e0d2az", "5b81e0d2g"}) {
    ads.Init(bad);
    EXPECT_FALSE(ads.IsInitialized()) << bad;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "application key is not set"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "application key is not nine lower-case hexadecimal digits"));
  EXPECT_FALSE(ads.ShowRewardedVideo());
  ads.Init("5b81e0d2a");
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_TRUE(seen.empty());  // the answer comes in a later frame
  Frame();
  EXPECT_EQ(seen, (Seen{"init", "rv-available"}));
  // The list still holds two entries a frame later, so no second "init" was raised.
  ads.Init("0123456789");  // a second start does nothing
  Frame();
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(AdMediationTest, ARewardedAdPlaysForItsTimeThenRewardsAndCloses) {
  ads.PlaySeconds = 2;
  Started();
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
  EXPECT_TRUE(ads.ShowRewardedVideo("DailyShop"));
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());  // on screen
  Frame();
  EXPECT_EQ(seen, (Seen{"rv-opened"}));
  // The ad lasts 2 s: 1.9 s leaves it on screen, and 0.2 s more takes it past its end. The reward
  // comes before the close, and the next ad is announced last.
  engine->StepSeconds(1.9f);
  EXPECT_EQ(seen.size(), 1u);
  engine->StepSeconds(0.2f);
  EXPECT_EQ(seen, (Seen{"rv-opened", "rv-rewarded:DailyShop", "rv-closed", "rv-available"}));
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(AdMediationTest, TestsScriptNoRewardNoAdAndFailures) {
  Started();
  // Leaves out the reward event but not the close, as when a player skips the ad.
  ads.RewardOnClose = false;
  ads.ShowRewardedVideo();
  Frame();
  EXPECT_EQ(seen, (Seen{"rv-opened", "rv-closed", "rv-available"}));
  seen.clear();
  // The show is still accepted with true; the failure arrives as an event in the next frame.
  ads.FailNextShow = AdError{1023, "Show failed."};
  EXPECT_TRUE(ads.ShowRewardedVideo());
  Frame();
  EXPECT_EQ(seen, (Seen{"rv-failed:1023"}));
  // With no ad to offer, the call itself returns false.
  ads.RewardedAvailable = false;
  EXPECT_FALSE(ads.ShowRewardedVideo());
}

TEST_F(AdMediationTest, InterstitialsLoadThenShowOnce) {
  Started();
  EXPECT_FALSE(ads.ShowInterstitial());  // none loaded
  ads.LoadInterstitial();
  Frame();
  EXPECT_EQ(seen, (Seen{"is-ready"}));
  EXPECT_TRUE(ads.ShowInterstitial("Loader"));
  // Showing uses up the loaded ad at once, before its opened event has arrived.
  EXPECT_FALSE(ads.IsInterstitialReady());
  Frame();
  EXPECT_EQ(seen, (Seen{"is-ready", "is-opened", "is-shown", "is-closed"}));
  EXPECT_FALSE(ads.ShowInterstitial());  // used up until the next load
  seen.clear();
  ads.InterstitialAvailable = false;
  ads.LoadInterstitial();
  Frame();
  EXPECT_EQ(seen, (Seen{"is-no-fill"}));
}

TEST_F(AdMediationTest, AnswersOfAServiceThatIsGoneAreDropped) {
  auto other = std::make_unique<AdMediation>();
  int opened = 0;
  auto sub = other->OnInitializationCompleted.Subscribe([&] { ++opened; });
  other->Init("5b81e0d2a");
  // Destroyed while its answer to Init is still pending. The next Frame must neither call the
  // handler nor touch the dead service; sub outlives it as well.
  other.reset();
  Frame();
  EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace servicetest
