/*
 * Checks when a failed batch is sent again without the player's help. The tests fail the pending
 * cloud call, step the engine and measure in game time how long the next call takes, which shows
 * the waits of 5, 15 and then 30 seconds and what resets, shortens or freezes them. The last test
 * runs the retry component without a synchroniser.
 */
#include <gtest/gtest.h>

#include "backend/sync/PlayerCommandBatchAutoRetry.h"
#include "foundation/time/SceneName.h"
#include "platform/core/Content.h"
#include "platform/core/SceneManager.h"
#include "tests/backend/sync/SyncFixture.h"

namespace planetbot {
namespace {

using test::SyncTest;

class AutoRetryTest : public SyncTest {
 protected:
  /// Fails the pending call and returns the game seconds until the automatic retry's call.
  float FailAndTimeRetry(float limit = 60) {
    // Needs a call in flight. On return the retry's call is in flight, so the function can be
    // called again at once to walk through the schedule.
    cloud->Fail("The server is down.");
    Frame();
    EXPECT_TRUE(batch->Failed());
    return SecondsToNextCall(limit);
  }
};

TEST_F(AutoRetryTest, SuccessiveFailuresWait5Then15Then30Then30) {
  Start(true);
  // The tolerance of two frames, 0.2 s, allows for waits that end between frames.
  for (float wait : {5.0f, 15.0f, 30.0f, 30.0f}) EXPECT_NEAR(FailAndTimeRetry(), wait, 2 * Dt);
  for (const char* line :
       {"Retrying in 5 seconds...", "Retrying in 15 seconds...", "Retrying in 30 seconds..."})
    EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(AutoRetryTest, ASuccessStartsTheScheduleAgain) {
  Start(true);
  EXPECT_NEAR(FailAndTimeRetry(), 5, 2 * Dt);
  EXPECT_NEAR(FailAndTimeRetry(), 15, 2 * Dt);
  cloud->Respond(Profile(1));
  Frame();
  EXPECT_TRUE(batch->Initialized());
  // An idle synchroniser would send nothing for an hour, so a command is queued to get a call that
  // can fail. Without the reset its wait would be 30 seconds, the third step.
  Queue(1);
  Frame();
  EXPECT_NEAR(FailAndTimeRetry(), 5, 2 * Dt);
}

TEST_F(AutoRetryTest, TheNetworkComingBackCutsALongWaitTo5Seconds) {
  Start(true);
  // Two failures use up the waits of 5 and 15 seconds, so the next one is the long wait.
  FailAndTimeRetry();
  FailAndTimeRetry();
  network->SetReachable(false);
  cloud->Fail("No route to host.");
  Frame();
  Frame();  // the 30-second wait is scheduled
  EXPECT_TRUE(log.Contains("No Internet Connection"));
  EXPECT_TRUE(log.Contains("Retrying in 30 seconds..."));
  Run(2);
  network->SetReachable(true);
  // Counted from the moment the network is back: 5 seconds, not the 28 left of the 30.
  EXPECT_NEAR(SecondsToNextCall(60), 5, 2 * Dt);
  EXPECT_TRUE(log.Contains("Internet Connection Restored"));
}

TEST_F(AutoRetryTest, TheNetworkComingBackWhileHealthySchedulesNothing) {
  Synced(true);
  network->SetReachable(false);
  Frame();
  network->SetReachable(true);
  Frame();
  EXPECT_TRUE(log.Contains("Internet Connection Restored"));
  EXPECT_FALSE(log.Contains("Retrying in"));
}

TEST_F(AutoRetryTest, TheRetryWaitStandsStillWhileTheGameClockIsStopped) {
  Start(true);
  cloud->Fail("The server is down.");
  Frame();
  engine->SetTimeScale(0);
  // Far longer than the 5-second wait, but no game time passes, so the whole wait is still ahead
  // afterwards.
  Run(100);
  EXPECT_EQ(cloud->Calls().size(), 1u);
  engine->SetTimeScale(1);
  EXPECT_NEAR(SecondsToNextCall(60), 5, 2 * Dt);
}

TEST_F(AutoRetryTest, ASceneWithoutASynchroniserGoesToTheSplashScene) {
  const std::filesystem::path savedRoot = pb::Content::Root();
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "tests/backend/sync/content");
  std::vector<std::string> loaded;
  auto listener = engine->Scenes().OnSceneLoaded.Subscribe(
      [&](pb::Scene& scene, pb::LoadSceneMode) { loaded.push_back(scene.GetName()); });
  // A handle and not a plain pointer, because the scene change destroys the component and the test
  // then asks whether it is gone.
  pb::Handle<PlayerCommandBatchAutoRetry> retry =
      engine->CreateGameObject("Retry")->AddComponent<PlayerCommandBatchAutoRetry>();
  Frame();
  pb::Content::SetRoot(savedRoot);
  EXPECT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(log.Contains("Loaded scene " + SceneName::Splash));
  EXPECT_FALSE(retry.Get());
  EXPECT_TRUE(cloud->Calls().empty());
}

}  // namespace
}  // namespace planetbot
