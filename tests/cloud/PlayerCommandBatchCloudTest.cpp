// The synchroniser against the real cloud module, in process and over HTTP: the one place the
// client's sign-in, batch and profile install meet the server that owns the profile.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "AnswerDroppingProxy.h"
#include "CloudTestSupport.h"
#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/commands/PlayerCommandStack.h"
#include "backend/profile/PlayerStateManager.h"
#include "backend/sync/PlayerCommandBatch.h"
#include "backend/sync/PlayerCommandBatchAutoRetry.h"
#include "cloud/CloudModule.h"
#include "cloud/HttpServer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/CloudPlayerAuthentication.h"
#include "platform/services/HeadlessCloudServices.h"
#include "platform/services/HttpAuthenticationBackend.h"
#include "platform/services/HttpCloudFunctionService.h"
#include "platform/services/InProcessAuthenticationBackend.h"
#include "platform/services/InProcessCloudFunctionService.h"
#include "platform/services/NetworkReachability.h"
#include "rules/catalogue/InventoryItem.h"

namespace planetbot::cloud {
namespace {

using nlohmann::json;

// The in-process binding the app makes: the platform's handlers call the module directly and
// turn its HTTP-shaped answers into the errors the platform services expect.
pb::SignInAnswer SignInThrough(CloudModule& module, const std::string& token) {
  // An empty token stands for no saved session, which the module takes as a request for a new
  // player.
  CloudResponse r = module.SignInAnonymous(token.empty() ? std::nullopt : std::optional<std::string>(token));
  // Tested before the general failure below, so that a refused token is reported as an
  // Authentication error and not as a failed Request.
  if (r.Status == 401)
    throw pb::TaskError(r.Body.value("error", "refused"),
                        static_cast<int>(pb::AuthenticationErrorKind::Authentication));
  if (!r.Ok())
    throw pb::TaskError(r.Body.value("error", "failed"),
                        static_cast<int>(pb::AuthenticationErrorKind::Request));
  return {r.Body.at("playerId").get<std::string>(), r.Body.at("sessionToken").get<std::string>()};
}

json CallThrough(CloudModule& module, const std::string& token, const std::string& name,
                 const std::string& function, const json& arguments) {
  // The HTTP server answers 404 for an unknown module or function; here no server stands in
  // between, so the binding makes that check itself.
  if (name != module.ModuleName() || function != "ProcessBatch")
    throw pb::TaskError("Unknown cloud function.", static_cast<int>(pb::CloudFunctionErrorKind::Rejected));
  CloudResponse r = module.ProcessBatchBody(token, arguments.dump());
  if (r.Status == 401)
    throw pb::TaskError(r.Body.value("error", "refused"),
                        static_cast<int>(pb::CloudFunctionErrorKind::Unauthorized));
  // Separates a failure of the module from a refusal of the call: 5xx becomes Request, and what is
  // left after 401 and 5xx becomes Rejected.
  if (r.Status >= 500)
    throw pb::TaskError(r.Body.value("error", "failed"),
                        static_cast<int>(pb::CloudFunctionErrorKind::Request));
  if (!r.Ok())
    throw pb::TaskError(r.Body.value("error", "refused"),
                        static_cast<int>(pb::CloudFunctionErrorKind::Rejected));
  return r.Body;
}

// Runs the same scenarios over two transports. SetUp builds the module and the engine but no
// connection between them; each test picks one with UseInProcess or UseHttp, or sets its own
// client, before it adds the batch component.
class PlayerCommandBatchCloudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stack is shared by the whole process, and the scenarios wait for it to become empty, so
    // it must not start with commands of another test.
    PlayerCommandStack::Instance().Remove(PlayerCommandStack::Instance().Count());
    CloudRules rules = test::TestRules();
    rules.Config.StartingItemRank = 1;  // rank 0 items cannot be upgraded past level 1
    module = std::make_unique<CloudModule>(CloudModule::Options{dir / "cloud.db", "planetbot", 5},
                                           std::move(rules));
    pb::CloudServices::Set(std::make_shared<pb::HeadlessCloudServices>());
    pb::Analytics::Set(std::make_shared<pb::RecordingAnalyticsService>());
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Test");
  }
  void TearDown() override {
    // Goes from the user to the used: the engine's components call the services, the proxy
    // forwards to the server, and the server refers to the module, which is destroyed with the
    // fixture.
    engine.reset();
    pb::CloudFunctions::Set(nullptr);
    pb::PlayerAuthentication::Set(nullptr);
    proxy.reset();
    server.reset();
    pb::CloudServices::Set(nullptr);
    pb::PlayerAuthentication::Set(nullptr);
    pb::CloudFunctions::Set(nullptr);
    pb::NetworkReachability::Set(nullptr);
    pb::Analytics::Set(nullptr);
  }

  void UseInProcess() {
    // The handlers below keep this reference, so the module must stay in place for as long as they
    // are installed.
    CloudModule& m = *module;
    auto authentication = std::make_shared<pb::CloudPlayerAuthentication>(
        std::make_shared<pb::InProcessAuthenticationBackend>(
            [&m](const std::string& token) { return SignInThrough(m, token); }),
        dir / "session_token");
    pb::PlayerAuthentication::Set(authentication);
    pb::CloudFunctions::Set(std::make_shared<pb::InProcessCloudFunctionService>(
        [this, &m](const std::string& token, const std::string& name, const std::string& function,
                   const json& arguments) {
          // The module is called before the drop flag is looked at, so a dropped answer always
          // belongs to a batch that was handled.
          json answer = CallThrough(m, token, name, function, arguments);
          // The call ran and committed; its answer is lost on the way back.
          if (dropNextAnswer.exchange(false))
            throw pb::TaskError("The connection closed before the answer.",
                                static_cast<int>(pb::CloudFunctionErrorKind::Request));
          return answer;
        },
        authentication));
  }

  void StartServer() {
    // Also used to bring up a second server in the middle of a test. The system picks the port
    // each time, so callers have to ask for it again.
    server = std::make_unique<HttpServer>(*module);
    ASSERT_TRUE(server->Bind("127.0.0.1", 0));
    server->Start();
  }

  /// Over HTTP; with `proxied`, through a proxy that can drop an answer.
  void UseHttp(bool proxied = false) {
    StartServer();
    int port = server->Port();
    if (proxied) {
      // The client is given the proxy's port and not the server's. That address stays the same
      // when the server behind it is replaced.
      proxy = std::make_unique<test::AnswerDroppingProxy>(port);
      port = proxy->Port();
    }
    // Sign-in and cloud functions share one client, so both go the same way, through the proxy if
    // there is one.
    auto client = std::make_shared<pb::HttpClient>("127.0.0.1", port);
    auto authentication = std::make_shared<pb::CloudPlayerAuthentication>(
        std::make_shared<pb::HttpAuthenticationBackend>(client), dir / "session_token");
    pb::PlayerAuthentication::Set(authentication);
    pb::CloudFunctions::Set(std::make_shared<pb::HttpCloudFunctionService>(client, authentication));
  }

  /// Steps frames until the condition holds; the wall-clock bound only stops a broken test.
  bool FramesUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      engine->Step(0.1f);
      std::this_thread::yield();
    }
    // Checked once more after the loop, so a condition met by the very last frame still counts.
    return condition();
  }

  /// Signs in, sends a claim of the ad-rewarded tech parts and an upgrade paid with them, and
  /// checks the installed profile is the module's, with the upgrade in it.
  void SignInAndUpgrade() {
    // Capturing starts before the sign-in, so the token check at the end covers the lines that the
    // sign-in writes.
    pb::LogCapture log;
    PlayerCommandBatch* batch = engine->CreateGameObject("Batch")->AddComponent<PlayerCommandBatch>();
    PlayerCommandReceiver* receiver =
        engine->CreateGameObject("Receiver")->AddComponent<PlayerCommandReceiver>();
    // Either outcome ends the wait, and the next assertion tells them apart with the log as its
    // message.
    ASSERT_TRUE(FramesUntil([&] { return batch->Initialized() || batch->Failed(); })) << log.All();
    ASSERT_TRUE(batch->Initialized()) << log.All();
    const std::string playerId = pb::PlayerAuthentication::Get().PlayerId();
    ASSERT_FALSE(playerId.empty());

    InventoryItem blaster;
    blaster.Type = InventoryItem::BlasterType;
    // The order matters: the claim brings the 250 parts from which the upgrade takes its 200.
    receiver->ClaimAdParts();
    receiver->Upgrade(blaster, false);
    int updates = 0;
    // Subscribed after the commands were issued and before any further frame, so the single update
    // expected is the installation of the module's answer.
    auto listener = PlayerStateManager::OnDataUpdated.Subscribe([&] { ++updates; });
    // A command leaves the stack once the cloud has answered for it, so an empty stack means that
    // the batch is through.
    ASSERT_TRUE(FramesUntil([&] { return PlayerCommandStack::Instance().Empty() || batch->Failed(); }));
    ASSERT_FALSE(batch->Failed()) << log.All();
    EXPECT_EQ(updates, 1);

    std::shared_ptr<const InventoryItemDTO> item;
    ASSERT_TRUE(PlayerStateManager::Instance().FindInventoryItem(InventoryItem::BlasterType, item));
    EXPECT_EQ(item->Level, 2);
    auto stored = module->Store().Load(playerId);
    ASSERT_TRUE(stored);
    // Encoded to JSON so that the inventories compare by content and not by pointer.
    EXPECT_EQ(ProfileJson::EncodeProfile(*PlayerStateManager::Instance().PlayerData()).at("Inventory"),
              ProfileJson::EncodeProfile(*stored->Profile).at("Inventory"));
    EXPECT_EQ(PlayerStateManager::Instance().PlayerData()->Balance->Parts, 250 - 200);

    // The token is known to the client and its file alone, so it is read from there to search the
    // log for it. The player ID, in contrast, is expected in the log.
    std::ifstream tokenFile(dir / "session_token");
    std::string token;
    std::getline(tokenFile, token);
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(log.Contains("Player ID: " + playerId));
    EXPECT_EQ(log.All().find(token), std::string::npos) << "the session token must never be logged";
  }

  /// The first batch's answer is lost after the module applied it (`loseAnswer`); the automatic
  /// retry sends it again with a command added in between. Every currency, level and task
  /// counter moves once, and the client ends with the module's profile.
  void LoseAnAnswerAndRetry(const std::function<void()>& loseAnswer,
                            const std::function<void()>& between = {}) {
    pb::LogCapture log;
    PlayerCommandBatch* batch = engine->CreateGameObject("Batch")->AddComponent<PlayerCommandBatch>();
    // Sends a failed batch again by itself; the scenario never calls for a retry.
    engine->CreateGameObject("Retry")->AddComponent<PlayerCommandBatchAutoRetry>();
    PlayerCommandReceiver* receiver =
        engine->CreateGameObject("Receiver")->AddComponent<PlayerCommandReceiver>();
    ASSERT_TRUE(FramesUntil([&] { return batch->Initialized() || batch->Failed(); })) << log.All();
    ASSERT_TRUE(batch->Initialized()) << log.All();
    const std::string playerId = pb::PlayerAuthentication::Get().PlayerId();

    // Armed only after the sign-in and the first exchange are done, so the answer that gets lost
    // is the one to the commands below.
    loseAnswer();
    InventoryItem blaster;
    blaster.Type = InventoryItem::BlasterType;
    receiver->ClaimAdParts();
    receiver->Upgrade(blaster, false);
    // A win with 500 coins and 100 parts; the progress of 5, 2 and 1 comes back below as the kill,
    // missile and workbench counts.
    receiver->Victory(0, 500, 100, 0, false, TaskProgressDTO{5, 2, 1, true, false, false});
    // The failure has to be seen before the retry clears it, which the frame by frame check
    // allows.
    ASSERT_TRUE(FramesUntil([&] { return batch->Failed(); })) << log.All();
    auto applied = module->Store().Load(playerId);
    ASSERT_TRUE(applied);
    // The level moved in the database although the client was told the call had failed, so the
    // retry meets commands that are already applied.
    ASSERT_EQ(applied->Profile->Level, 1) << "the lost call had run";
    // Without an answer the client cannot know that its three commands were applied, so it keeps
    // them all to send again.
    EXPECT_EQ(PlayerCommandStack::Instance().Count(), 3);

    if (between) between();
    // Added after the failure, so the retry mixes three commands the module has seen with one it
    // has not. It must skip the former without dropping the latter.
    receiver->CollectMaterial("ARMOR", 4);
    // Both parts are needed: the stack must have been sent, and the failed state of the first
    // attempt must be gone.
    ASSERT_TRUE(FramesUntil([&] { return PlayerCommandStack::Instance().Empty() && !batch->Failed(); }))
        << log.All();
    EXPECT_TRUE(log.Contains("Retrying in 5 seconds..."));

    auto stored = module->Store().Load(playerId);
    ASSERT_TRUE(stored);
    const PlayerDataDTO& p = *stored->Profile;
    EXPECT_EQ(p.Level, 1);
    // Applied twice, the win would give 1000 coins. For the parts, 250 claimed less 200 spent plus
    // 100 won leaves 150.
    EXPECT_EQ(p.Balance->Coins, 500);
    EXPECT_EQ(p.Balance->Parts, 250 - 200 + 100);
    EXPECT_EQ(p.Materials->ArmorMaterials, 4);
    for (const auto& entry : p.Inventory)
      if (entry->Type == InventoryItem::BlasterType) {
        EXPECT_EQ(entry->Level, 2);
      }
    std::map<std::string, int> counts;
    // Collected by id so that the order of the tasks does not matter. A task that is absent reads
    // as 0 from the map and fails its check.
    for (const auto& task : p.Tasks->Items) counts[task->Id] = task->Count;
    EXPECT_EQ(counts["claimdaily"], 1);
    EXPECT_EQ(counts["upgrade"], 1);
    EXPECT_EQ(counts["play"], 1);
    EXPECT_EQ(counts["victory"], 1);
    EXPECT_EQ(counts["kill"], 5);
    EXPECT_EQ(counts["missile"], 2);
    EXPECT_EQ(counts["workbench"], 1);
    // Compares the complete profile, so a local guess that differs from the module's result in any
    // field would show.
    EXPECT_EQ(ProfileJson::EncodeProfile(*PlayerStateManager::Instance().PlayerData()).dump(),
              ProfileJson::EncodeProfile(p).dump())
        << "the client shows the module's profile";
    // Commands already applied by the lost call are passed over quietly; the log line for skipped
    // commands is kept for those that could not be applied.
    EXPECT_FALSE(log.Contains("Skipped command")) << log.All();
  }

  // The order matches the dependencies: members are destroyed from the last to the first, so the
  // module goes after the server and before its directory.
  test::TempDir dir;
  std::unique_ptr<CloudModule> module;
  std::unique_ptr<HttpServer> server;
  std::unique_ptr<test::AnswerDroppingProxy> proxy;
  std::unique_ptr<pb::Engine> engine;
  // Read and cleared in one step by the handler, so one setting drops one answer and the retry
  // gets through.
  std::atomic<bool> dropNextAnswer{false};
};

TEST_F(PlayerCommandBatchCloudTest, InProcessSignInSendsAnUpgradeAndInstallsTheModulesProfile) {
  UseInProcess();
  SignInAndUpgrade();
}

TEST_F(PlayerCommandBatchCloudTest, OverHttpSignInSendsAnUpgradeAndInstallsTheServersProfile) {
  UseHttp();
  SignInAndUpgrade();
}

TEST_F(PlayerCommandBatchCloudTest, InProcessALostAnswerAndItsRetryApplyEachCommandOnce) {
  UseInProcess();
  // Sets the flag from a callback, because the scenario decides when to lose the answer: after it
  // has signed in.
  LoseAnAnswerAndRetry([&] { dropNextAnswer = true; });
}

TEST_F(PlayerCommandBatchCloudTest, OverHttpALostAnswerAndItsRetryApplyEachCommandOnce) {
  UseHttp(true);
  // Only an answer to ProcessBatch is dropped, so other traffic passing through the proxy cannot
  // use up the loss.
  LoseAnAnswerAndRetry([&] { proxy->DropNextAnswer("ProcessBatch"); });
  // Shows that the loss really took place and that the retry was not hit as well.
  EXPECT_EQ(proxy->Dropped(), 1);
}

TEST_F(PlayerCommandBatchCloudTest, OverHttpARestartOfTheServerBetweenTheCallsAppliesEachCommandOnce) {
  UseHttp(true);
  // The second callback runs between the failure and the retry, so the module that answers the
  // retry is not the one that applied the commands. What it has already applied can be known only
  // from the database.
  LoseAnAnswerAndRetry([&] { proxy->DropNextAnswer("ProcessBatch"); },
                       [&] {
                         // A new server process on the same database, listening elsewhere.
                         server->Stop();
                         // The server goes before the module it refers to, and the module goes
                         // before another one opens the same database.
                         server.reset();
                         module.reset();
                         CloudRules rules = test::TestRules();
                         // The same rules as in SetUp, so the restart is the only thing that
                         // changes for the player.
                         rules.Config.StartingItemRank = 1;
                         module = std::make_unique<CloudModule>(
                             CloudModule::Options{dir / "cloud.db", "planetbot", 6}, std::move(rules));
                         StartServer();
                         // The new port is known only after StartServer. The client keeps talking
                         // to the proxy and does not notice the move.
                         proxy->SetUpstream(server->Port());
                       });
  EXPECT_EQ(proxy->Dropped(), 1);
}

TEST_F(PlayerCommandBatchCloudTest, TheNextStartSignsTheSamePlayerInAgain) {
  UseInProcess();
  PlayerCommandBatch* batch = engine->CreateGameObject("Batch")->AddComponent<PlayerCommandBatch>();
  ASSERT_TRUE(FramesUntil([&] { return batch->Initialized() || batch->Failed(); }));
  const std::string first = pb::PlayerAuthentication::Get().PlayerId();
  // Ends the first game while the module and the directory stay, as they would between two runs of
  // the app.
  engine.reset();
  engine = std::make_unique<pb::Engine>();
  engine->Scenes().CreateScene("Test");
  pb::CloudServices::Set(std::make_shared<pb::HeadlessCloudServices>());
  // Builds a new authentication object, so the only trace of the player on the client side is the
  // session_token file.
  UseInProcess();
  batch = engine->CreateGameObject("Batch")->AddComponent<PlayerCommandBatch>();
  ASSERT_TRUE(FramesUntil([&] { return batch->Initialized() || batch->Failed(); }));
  EXPECT_TRUE(batch->Initialized());
  // A new sign-up would also initialise the batch, so only the equal ID proves that the saved
  // token was used.
  EXPECT_EQ(pb::PlayerAuthentication::Get().PlayerId(), first);
}

TEST_F(PlayerCommandBatchCloudTest, AnUnreachableServerFailsTheBatchAndReportsNoConnection) {
  pb::LogCapture log;
  // Nothing listens on port 1 of the loopback address.
  auto client = std::make_shared<pb::HttpClient>("127.0.0.1", 1);
  auto authentication = std::make_shared<pb::CloudPlayerAuthentication>(
      std::make_shared<pb::HttpAuthenticationBackend>(client), dir / "session_token");
  pb::PlayerAuthentication::Set(authentication);
  pb::CloudFunctions::Set(std::make_shared<pb::HttpCloudFunctionService>(client, authentication));
  // Uses the same client, so the reachability check looks for the very server that cannot be
  // reached.
  pb::NetworkReachability::Set(std::make_shared<pb::DeviceNetworkReachability>(client));
  PlayerCommandBatch* batch = engine->CreateGameObject("Batch")->AddComponent<PlayerCommandBatch>();
  engine->CreateGameObject("Retry")->AddComponent<PlayerCommandBatchAutoRetry>();
  ASSERT_TRUE(FramesUntil([&] { return batch->Failed(); }));
  // This line may come some frames after the failure, so it is waited for and not checked at once.
  ASSERT_TRUE(FramesUntil([&] { return log.Contains("No Internet Connection"); }));
  EXPECT_TRUE(log.Contains("Request failed: Could not reach 127.0.0.1:1"));
  EXPECT_TRUE(FramesUntil([&] { return log.Contains("Retrying in 5 seconds..."); }));
  // The sign-in never succeeded, so there is no profile and the batch must not count as
  // initialised, however often it is retried.
  EXPECT_FALSE(batch->Initialized());
}

}  // namespace
}  // namespace planetbot::cloud
