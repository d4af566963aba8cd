/*
 * Checks how queued commands reach the cloud and how the answer becomes the cached profile. A test
 * queues commands, steps a frame so that a batch goes out, scripts an answer or a failure, and
 * steps again so that the synchroniser takes it. A good answer removes the sent commands and is
 * installed if nothing newer waits; a failure keeps the whole queue and stops sending until Retry.
 * Call 0 is the start-up batch, so a test's own first batch is call 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/sync/PlayerCommandBatch.h"
#include "tests/backend/sync/SyncFixture.h"

namespace planetbot {
namespace {

using Json = nlohmann::json;
using test::SyncTest;

TEST_F(SyncTest, FirstStartSendsAnEmptyBatchAndInstallsTheAnswer) {
  Start();
  ASSERT_EQ(cloud->Calls().size(), 1u);
  EXPECT_EQ(cloud->Calls()[0].Module, "planetbot");
  EXPECT_EQ(cloud->Calls()[0].Function, "ProcessBatch");
  EXPECT_EQ(cloud->Calls()[0].Arguments, (Json{{"clientId", stack.ClientId()}, {"commands", Json::array()}}));
  EXPECT_EQ(services->Environments(), std::vector<std::string>{"production"});
  // The call is out but unanswered: the synchroniser counts as initialised once a profile has
  // arrived, not once it has signed in.
  EXPECT_FALSE(batch->Initialized());

  cloud->Respond(Profile(111));
  Frame();
  EXPECT_TRUE(batch->Initialized());
  EXPECT_FALSE(batch->Failed());
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(CachedCoins(), 111);
  EXPECT_TRUE(analytics->IsInitialized());
  for (const char* line :
       {"Processing 0 commands...", "Starting Data Collection.", "Signing In Anonymously...", "Signed In!",
        "Player ID: scripted-player", "Batch process completed. Remaining commands: 0"})
    EXPECT_TRUE(log.Contains(line)) << line;

  // Idle, the next call is the hourly refresh.
  EXPECT_NEAR(SecondsToNextCall(4000), 3600, 2 * Dt);
  EXPECT_EQ(cloud->Calls().size(), 2u);
}

TEST_F(SyncTest, ACommandAddedInFlightKeepsTheAnswerOutAndGoesOutInTheSameFrame) {
  Synced(false, 100);
  // Queue returns the id given by the stack, while its argument is the test's own number, read
  // back by Sent. The two need not be equal, as the stack lives as long as the process.
  const int first = Queue(1);
  Frame();
  ASSERT_EQ(cloud->Calls().size(), 2u);
  EXPECT_EQ(Sent(1), std::vector<int>{1});
  Queue(2);  // while the call runs

  std::vector<int> removed;
  auto listener = PlayerCommandStack::OnCommandRemoved.Subscribe([&](int id) { removed.push_back(id); });
  cloud->Respond(Profile(200));
  Frame();
  // Just the command that was in the answered batch leaves the queue; the one added during the
  // call stays for the next batch.
  EXPECT_EQ(removed, std::vector<int>{first});
  EXPECT_EQ(updates, 0) << "the answer lacks the newer command and must not replace the cache";
  EXPECT_EQ(CachedCoins(), 100);
  ASSERT_EQ(cloud->Calls().size(), 3u) << "the newer command goes out in the same frame";
  EXPECT_EQ(Sent(2), std::vector<int>{2});
  EXPECT_TRUE(log.Contains("Batch process completed. Remaining commands: 1"));

  cloud->Respond(Profile(300));
  Frame();
  EXPECT_EQ(updates, 1);
  // Now the queue is empty, so this answer covers every command and may replace the cache.
  EXPECT_EQ(CachedCoins(), 300);
  EXPECT_TRUE(stack.Empty());
}

TEST_F(SyncTest, AFailedBatchKeepsEveryCommandAndTheRetryCarriesThemAllInOrder) {
  Synced(false, 100);
  Queue(1);
  Queue(2);
  Queue(3);
  Frame();
  ASSERT_EQ(cloud->Calls().size(), 2u);
  cloud->Fail("The server is down.");
  Frame();
  EXPECT_TRUE(batch->Failed());
  EXPECT_EQ(stack.Count(), 3);
  EXPECT_EQ(CachedCoins(), 100);
  EXPECT_TRUE(log.Contains("Batch process failed."));

  // Commands can still be queued while failed; they wait behind the three that were not delivered.
  Queue(4);
  Queue(5);
  Run(10);
  EXPECT_EQ(cloud->Calls().size(), 2u) << "nothing goes out while failed";

  batch->Retry();
  // Retry itself sends nothing. It marks the state, and the call goes out in the next frame.
  EXPECT_TRUE(batch->Retrying());
  Frame();
  ASSERT_EQ(cloud->Calls().size(), 3u);
  EXPECT_EQ(Sent(2), (std::vector<int>{1, 2, 3, 4, 5}));
  cloud->Respond(Profile(500));
  Frame();
  EXPECT_FALSE(batch->Retrying());
  EXPECT_TRUE(stack.Empty());
  EXPECT_EQ(CachedCoins(), 500);
}

// The cloud recognises a batch sent again by its client id and the queue's command ids: a batch
// formed again after a failure must carry the same ones, plus those of the commands added since.
TEST_F(SyncTest, ABatchFormedAgainAfterAFailureCarriesTheSameClientIdAndCommandIds) {
  Synced(false, 100);
  // Reads the queue's ids as they were sent, whereas Sent reads the numbers the tests give.
  auto ids = [&](size_t call) {
    std::vector<int64_t> seqs;
    for (const Json& c : cloud->Calls().at(call).Arguments.at("commands")) seqs.push_back(c.at("Seq"));
    return seqs;
  };
  const Json& firstCall = cloud->Calls().at(0).Arguments;
  // A copy, so the comparisons below do not depend on the reference into the list of calls, which
  // grows.
  const std::string client = firstCall.at("clientId");
  EXPECT_EQ(client, stack.ClientId());
  // The id is 32 lower-case hexadecimal digits.
  EXPECT_EQ(client.size(), 32u);
  EXPECT_EQ(client.find_first_not_of("0123456789abcdef"), std::string::npos);

  const int a = Queue(1);
  const int b = Queue(2);
  Frame();
  ASSERT_EQ(cloud->Calls().size(), 2u);
  // From the client's side a lost answer looks like any failure, even if the cloud has carried out
  // the commands. The repeated ids are what tells the cloud so.
  cloud->Fail("The answer was lost.");
  Frame();
  ASSERT_TRUE(batch->Failed());
  const int c = Queue(3);
  batch->Retry();
  Frame();
  ASSERT_EQ(cloud->Calls().size(), 3u);
  EXPECT_EQ(cloud->Calls()[1].Arguments.at("clientId"), client);
  EXPECT_EQ(cloud->Calls()[2].Arguments.at("clientId"), client);
  EXPECT_EQ(ids(1), (std::vector<int64_t>{a, b}));
  EXPECT_EQ(ids(2), (std::vector<int64_t>{a, b, c}));
  EXPECT_EQ(Sent(2), (std::vector<int>{1, 2, 3})) << "the commands themselves as before";
  cloud->Respond(Profile(100));
  Frame();

  // Ids keep rising in later batches of the same process.
  const int d = Queue(4);
  Frame();
  ASSERT_EQ(cloud->Calls().size(), 4u);
  EXPECT_EQ(ids(3), (std::vector<int64_t>{d}));
  EXPECT_GT(d, c);
  EXPECT_EQ(cloud->Calls()[3].Arguments.at("clientId"), client);
}

TEST_F(SyncTest, RetryOutsideAFailureDoesNothing) {
  Synced();
  // Without a failure the request is dropped, not remembered: neither the flag nor a call follows.
  batch->Retry();
  EXPECT_FALSE(batch->Retrying());
  Frame();
  EXPECT_EQ(cloud->Calls().size(), 1u);
}

// Answers that do not give a whole profile: each is a failed batch that drops no command and
// installs nothing.
class UnusableAnswerTest : public SyncTest, public ::testing::WithParamInterface<int> {};

// The end of the range is excluded, giving 0 to 5, one for each case of the switch. A new case
// needs a larger range, or it is not run.
INSTANTIATE_TEST_SUITE_P(Answers, UnusableAnswerTest, ::testing::Range(0, 6));

TEST_P(UnusableAnswerTest, CountsAsAFailedBatch) {
  Synced(false, 100);
  Queue(1);
  Queue(2);
  Frame();
  // Both damaged profiles carry 999 coins, so one that was installed by mistake would show in the
  // cache instead of the 100.
  Json missingRecord = Profile(999);
  missingRecord.erase("Balance");
  Json wrongType = Profile(999);
  wrongType["Level"] = "ten";
  switch (GetParam()) {
    case 0:
      cloud->Respond(Json("not a profile"));
      break;
    case 1:
      cloud->Respond(Json::object());
      break;
    case 2:
      cloud->Respond(missingRecord);
      break;
    case 3:
      cloud->Respond(wrongType);
      break;
    // In the last two cases the call itself fails. Even a batch that the cloud rejects stays in
    // the queue.
    case 4:
      cloud->Fail("Too many commands.", pb::CloudFunctionErrorKind::Rejected);
      break;
    case 5:
      cloud->Fail("The session was not accepted.", pb::CloudFunctionErrorKind::Unauthorized);
      break;
  }
  Frame();
  EXPECT_TRUE(batch->Failed());
  EXPECT_EQ(stack.Count(), 2);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(CachedCoins(), 100);
}

TEST_F(SyncTest, ExpireRefreshTimerWhileSyncedFetchesAFreshProfileOnTheNextFrame) {
  Synced(false, 100);
  batch->ExpireRefreshTimer();
  Frame();
  ASSERT_EQ(cloud->Calls().size(), 2u);
  EXPECT_EQ(cloud->Calls()[1].Arguments, (Json{{"clientId", stack.ClientId()}, {"commands", Json::array()}}));
  cloud->Respond(Profile(150));
  Frame();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(CachedCoins(), 150);
  // If the timer were not set again, an empty batch would follow every answer.
  Run(60);
  EXPECT_EQ(cloud->Calls().size(), 2u) << "a new refresh timer runs";
}

TEST_F(SyncTest, ExpireRefreshTimerWhileFailedSendsNothingUntilARetry) {
  Synced();
  Queue(1);
  Frame();
  cloud->Fail("The server is down.");
  Frame();
  batch->ExpireRefreshTimer();
  // An expired timer does not get round the failed state: the two calls are the start-up batch and
  // the failed one.
  Run(5);
  EXPECT_EQ(cloud->Calls().size(), 2u);
  batch->Retry();
  Frame();
  EXPECT_EQ(cloud->Calls().size(), 3u);
}

TEST_F(SyncTest, TheRefreshTimerStandsStillWhileTheGameClockIsStopped) {
  Synced();
  Run(1800);
  engine->SetTimeScale(0);
  // With the 1800 seconds before it this would pass the hour, but the stopped clock leaves 3600 -
  // 1800 = 1800 seconds to go.
  Run(4000);
  EXPECT_EQ(cloud->Calls().size(), 1u);
  engine->SetTimeScale(1);
  EXPECT_NEAR(SecondsToNextCall(2000), 1800, 2 * Dt);
}

TEST_F(SyncTest, FailedStartOrSignInFailsTheBatchWithoutCallingTheCloud) {
  struct Case {
    std::function<void()> Script;
    std::string Logged;
  };
  // The lambdas hold the fixture and look up its services when they run, so they script the new
  // objects that SetUp makes in each round.
  const std::vector<Case> cases = {
      {[this] { services->FailNext("No network for start-up."); },
       "Cloud services could not start: No network for start-up."},
      {[this] { auth->FailNextAnonymous("Connection refused.", pb::AuthenticationErrorKind::Request); },
       "Request failed: Connection refused."},
      {[this] { auth->FailNextAnonymous("Unknown session.", pb::AuthenticationErrorKind::Authentication); },
       "Authentication error: Unknown session."},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // The capture belongs to the fixture object and is not renewed by SetUp. Lines of the previous
    // case would otherwise satisfy the checks.
    log.Clear();
    c.Script();
    Start();
    Frame();
    EXPECT_TRUE(batch->Failed()) << c.Logged;
    EXPECT_FALSE(batch->Initialized());
    EXPECT_TRUE(cloud->Calls().empty()) << c.Logged;
    EXPECT_TRUE(log.Contains(c.Logged)) << c.Logged;
    EXPECT_TRUE(log.Contains("Batch process failed."));
    // Each scripted failure is used up by one attempt, so the second start or sign-in succeeds and
    // the first batch goes out.
    batch->Retry();
    Frame();
    EXPECT_EQ(cloud->Calls().size(), 1u) << "the retry goes through: " << c.Logged;
  }
}

// How the first sign-in goes, by what the games service and the kept session say.
struct SignInCase {
  // Used as the last part of the test's name, so it may hold just letters, digits and underscores
  // and must be unique.
  std::string Name;
  pb::GamesServiceStatus Status;
  // With a kept session the games service is not asked at all, even if its login would succeed.
  bool KeptSession;
  // The login succeeds, but signing in with its code is refused.
  bool GamesSignInFails;
  // This count and the next two are expected results, not input. A refused code gives 1, 1, 1:
  // login, sign-in with the code, then the anonymous fallback.
  int Logins;
  int GamesSignIns;
  int AnonymousSignIns;
  std::string Logged;
};
// GoogleTest finds this by its namespace and prints the name in failure messages instead of the
// raw bytes.
void PrintTo(const SignInCase& c, std::ostream* os) {
  *os << c.Name;
}

class SignInTest : public SyncTest, public ::testing::WithParamInterface<SignInCase> {};

INSTANTIATE_TEST_SUITE_P(
    Paths, SignInTest,
    ::testing::Values(SignInCase{"CancelledLoginFallsBackToAnonymous", pb::GamesServiceStatus::Canceled,
                                 false, false, 1, 0, 1, "Games service login was cancelled."},
                      SignInCase{"FailedLoginFallsBackToAnonymous", pb::GamesServiceStatus::InternalError,
                                 false, false, 1, 0, 1, "Games service login failed."},
                      SignInCase{"SuccessfulLoginSignsInWithItsCode", pb::GamesServiceStatus::Success, false,
                                 false, 1, 1, 0, "Games service login succeeded."},
                      SignInCase{"RefusedCodeFallsBackToAnonymous", pb::GamesServiceStatus::Success, false,
                                 true, 1, 1, 1, "Authentication error: Code refused."},
                      SignInCase{"KeptSessionSignsTheSamePlayerInAgain", pb::GamesServiceStatus::Success,
                                 true, false, 0, 0, 1, "Signing In Anonymously..."}),
    [](const auto& info) { return info.param.Name; });

TEST_P(SignInTest, SignsInAndSendsTheFirstBatch) {
  const SignInCase& c = GetParam();
  // The script has to be complete before Start, which runs the whole sign-in in its one frame.
  games->Status = c.Status;
  auth->SetKeptSession(c.KeptSession);
  if (c.GamesSignInFails)
    auth->FailNextGamesService("Code refused.", pb::AuthenticationErrorKind::Authentication);
  Start();
  EXPECT_EQ(games->Logins(), c.Logins);
  EXPECT_EQ(auth->GamesServiceSignIns(), c.GamesSignIns);
  EXPECT_EQ(auth->AnonymousSignIns(), c.AnonymousSignIns);
  EXPECT_TRUE(log.Contains(c.Logged)) << log.All();
  EXPECT_EQ(cloud->Calls().size(), 1u);
  // When a code was used, it must be the one from the login, requested with a forced refresh.
  if (c.GamesSignIns > 0) {
    EXPECT_EQ(auth->LastAuthCode(), games->AuthCode);
    EXPECT_TRUE(games->LastForceRefresh());
  }
  EXPECT_FALSE(log.Contains(games->AuthCode)) << "the authorisation code is never logged";
}

TEST_F(SyncTest, LaterBatchesDoNotSignInAgain) {
  Synced();
  Queue(1);
  Frame();
  EXPECT_EQ(auth->AnonymousSignIns(), 1);
  EXPECT_EQ(services->Environments().size(), 1u);
}

TEST_F(SyncTest, TheSessionTokenNeverReachesTheLog) {
  Synced();
  Queue(1);
  Frame();
  cloud->Fail("The session was not accepted.", pb::CloudFunctionErrorKind::Unauthorized);
  Frame();
  batch->Retry();
  Frame();
  // An empty log would make the next check pass without proving anything.
  EXPECT_FALSE(log.All().empty());
  // The log covers a sign-in, a refused session and a retry by now.
  EXPECT_EQ(log.All().find(auth->SessionTokenOnSignIn), std::string::npos);
}

TEST_F(SyncTest, ProcessCompletesWithTheProfileOrWithNone) {
  Synced();
  // Called directly, past the queue. The task finishes in a frame after the answer, so its result
  // is read once it is done.
  pb::Task<std::shared_ptr<PlayerDataDTO>> ok = batch->Process({});
  ASSERT_EQ(cloud->PendingCount(), 1);
  cloud->Respond(Profile(42));
  Frame();
  ASSERT_TRUE(ok.IsDone());
  ASSERT_TRUE(ok.Result());
  EXPECT_EQ(ok.Result()->Balance->Coins, 42);

  pb::Task<std::shared_ptr<PlayerDataDTO>> failed = batch->Process({});
  cloud->Respond(Json::array());
  Frame();
  ASSERT_TRUE(failed.IsDone());
  // A bad answer does not fault the task; callers learn of it from the null result.
  EXPECT_FALSE(failed.IsFaulted());
  EXPECT_EQ(failed.Result(), nullptr);
}

TEST_F(SyncTest, OnlyOneSynchroniserRunsPerProcess) {
  Synced();
  PlayerCommandBatch* first = batch;
  engine->CreateGameObject("Second")->AddComponent<PlayerCommandBatch>();
  Frames(3);
  EXPECT_EQ(PlayerCommandBatch::Instance(), first);
  // The second component neither takes over the instance nor sends a start-up batch of its own.
  EXPECT_EQ(cloud->Calls().size(), 1u);
}

TEST_F(SyncTest, TheSignInServicesEventsAreLogged) {
  Synced();
  auth->SessionRejected();
  EXPECT_TRUE(log.Contains("Session Expired!"));
  auth->FailNextAnonymous("No such player.", pb::AuthenticationErrorKind::Authentication);
  // No frame is needed before the check: the scripted sign-in fails at once and its event writes
  // the line.
  auth->SignInAnonymouslyAsync();
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "Sign In Failed: No such player."));
}

}  // namespace
}  // namespace planetbot
