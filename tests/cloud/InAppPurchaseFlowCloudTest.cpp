// The game's purchase flow against the real cloud module: what the store sells reaches the
// cached profile at once and the stored profile once, and a receipt the cloud never answered
// is completed at the next start.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "PurchaseTestSupport.h"
#include "backend/commands/PlayerCommandStack.h"
#include "backend/profile/PlayerStateManager.h"
#include "backend/purchases/InAppPurchaseFlow.h"
#include "backend/sync/PlayerCommandBatch.h"
#include "cloud/CloudModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/CloudPlayerAuthentication.h"
#include "platform/services/HeadlessCloudServices.h"
#include "platform/services/InProcessAuthenticationBackend.h"
#include "platform/services/InProcessCloudFunctionService.h"
#include "platform/services/SandboxInAppStore.h"
#include "platform/services/ScriptedInAppStore.h"
#include "rules/products/PaidProductRules.h"

namespace planetbot::cloud {
namespace {

using nlohmann::json;

// The in-process binding the app makes, for both functions.
json CallThrough(CloudModule& module, const std::string& token, const std::string& function,
                 const json& arguments) {
  // Arguments are dumped to text so that the module parses a body, as it would for an HTTP
  // request. Any function other than ProcessBatch is taken as a purchase validation.
  CloudResponse r = function == "ProcessBatch" ? module.ProcessBatchBody(token, arguments.dump())
                                               : module.ValidatePurchaseBody(token, arguments.dump());
  // The order matters: 401 and the 5xx statuses are also not Ok and would otherwise end up as
  // Rejected. The kind decides what becomes of a receipt: a Request error leaves it to be sent
  // again.
  if (r.Status == 401)
    throw pb::TaskError("refused", static_cast<int>(pb::CloudFunctionErrorKind::Unauthorized));
  if (r.Status >= 500) throw pb::TaskError("failed", static_cast<int>(pb::CloudFunctionErrorKind::Request));
  if (!r.Ok()) throw pb::TaskError("refused", static_cast<int>(pb::CloudFunctionErrorKind::Rejected));
  return r.Body;
}

// Where a simulated stop cuts a ValidatePurchase call: before the module sees the receipt, or
// after it has handled it and only the answer is lost.
enum class Loss { None, BeforeTheCloud, AfterTheCloud };

// Separates the cloud from the game. The module and its database last for the test, while
// StartGame replaces the engine and the services, which is how a restart of the game is played.
class InAppPurchaseFlowCloudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The command stack is a singleton shared by all tests in the process, so commands left by an
    // earlier one are dropped first.
    PlayerCommandStack::Instance().Remove(PlayerCommandStack::Instance().Count());
    OpenModule(test::Key());
    pb::CloudServices::Set(std::make_shared<pb::HeadlessCloudServices>());
    pb::Analytics::Set(std::make_shared<pb::RecordingAnalyticsService>());
  }
  void TearDown() override {
    // The engine goes first because its components use the services that are cleared after it.
    engine.reset();
    pb::InAppStore::Set(nullptr);
    pb::CloudFunctions::Set(nullptr);
    pb::PlayerAuthentication::Set(nullptr);
    pb::CloudServices::Set(nullptr);
    pb::Analytics::Set(nullptr);
  }

  void OpenModule(std::optional<pb::ReceiptKey> key) {
    // Closes the old module before another one opens the same database. The services made by
    // StartGame hold a reference to the module, so this must be followed by a new StartGame before
    // the game makes another call.
    module.reset();
    CloudModule::Options options{dir / "cloud.db", "planetbot", 7};
    options.ReceiptKey = std::move(key);
    module = std::make_unique<CloudModule>(options, test::RulesWithPaidProducts());
  }

  /// A game process: its services, the synchroniser and the flow, signed in and synced.
  void StartGame(std::shared_ptr<pb::IInAppStore> store) {
    // Ends the previous game before its services are replaced. The database and the session_token
    // file stay, so another start signs the same player in again unless that file is removed.
    engine.reset();
    CloudModule& m = *module;
    auto authentication = std::make_shared<pb::CloudPlayerAuthentication>(
        std::make_shared<pb::InProcessAuthenticationBackend>([&m](const std::string& token) {
          // An empty token means that none is saved yet, and the module then creates a new player.
          CloudResponse r =
              m.SignInAnonymous(token.empty() ? std::nullopt : std::optional<std::string>(token));
          return pb::SignInAnswer{r.Body.at("playerId"), r.Body.at("sessionToken")};
        }),
        dir / "session_token");
    pb::PlayerAuthentication::Set(authentication);
    pb::CloudFunctions::Set(std::make_shared<pb::InProcessCloudFunctionService>(
        [this, &m](const std::string& token, const std::string&, const std::string& function,
                   const json& arguments) {
          if (function == "ValidatePurchase") {
            // Counted before a loss is simulated, so calls that never reach the module count too.
            ++validations;
            if (loss == Loss::BeforeTheCloud)
              throw pb::TaskError("The game stopped.", static_cast<int>(pb::CloudFunctionErrorKind::Request));
          }
          // Runs before the check for AfterTheCloud, so in that case the module has already stored
          // the grant when the game is told the call failed.
          json answer = CallThrough(m, token, function, arguments);
          if (function == "ValidatePurchase" && loss == Loss::AfterTheCloud)
            throw pb::TaskError("The game stopped.", static_cast<int>(pb::CloudFunctionErrorKind::Request));
          return answer;
        },
        authentication));
    pb::InAppStore::Set(store);
    // The services are all set by now, so the components find them from their first frame on.
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Test");
    pb::GameObject* holder = engine->CreateGameObject("Batch");
    batch = holder->AddComponent<PlayerCommandBatch>();
    flow = holder->AddComponent<InAppPurchaseFlow>();
    // Also stops on a failure, so a failed sign-in is reported at once and not after the 20
    // seconds of FramesUntil.
    ASSERT_TRUE(FramesUntil([&] { return batch->Initialized() || batch->Failed(); }));
    ASSERT_TRUE(batch->Initialized());
    // Known only after the sign-in; Stored needs it to load the profile.
    playerId = pb::PlayerAuthentication::Get().PlayerId();
  }

  bool FramesUntil(const std::function<bool()>& condition) {
    // Real time bounds the loop while the game advances by 0.1 seconds a step, so a condition that
    // never holds ends the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      engine->Step(0.1f);
      std::this_thread::yield();
    }
    return condition();
  }

  PurchaseFlowResult Finish(pb::Task<PurchaseFlowResult> task) {
    // The flow moves on only while frames are stepped, so the task cannot simply be waited for.
    EXPECT_TRUE(FramesUntil([&] { return task.IsDone(); }));
    return task.Result();
  }

  /// The parts of a profile a purchase can change.
  static json Owned(const PlayerDataDTO& p) {
    // Picks these parts from the encoded profile, so two profiles compare by content and may
    // differ in fields that a purchase leaves alone.
    json all = ProfileJson::EncodeProfile(p);
    return json{{"Balance", all["Balance"]},
                {"Materials", all["Materials"]},
                {"SkipAllAds", all["SkipAllAds"]},
                {"Premium", all["BattlePass"]["Premium"]},
                {"StarterPack", all["StarterPack"]["Available"]},
                {"FrioPackAvailable", all["FrioPackAvailable"]},
                {"TarenPackAvailable", all["TarenPackAvailable"]}};
  }
  json Cached() const { return Owned(*PlayerStateManager::Instance().PlayerData()); }
  // Reads what the module has persisted, past any cache of the client. Together with Cached it
  // shows whether both sides agree.
  json Stored() const { return Owned(*module->Store().Load(playerId)->Profile); }

  test::TempDir dir;
  test::ClockScope clock;
  std::unique_ptr<CloudModule> module;
  std::unique_ptr<pb::Engine> engine;
  // Both components belong to the engine, so these pointers are valid only until it is reset;
  // StartGame sets them again.
  PlayerCommandBatch* batch = nullptr;
  InAppPurchaseFlow* flow = nullptr;
  std::string playerId;
  // The service handler reads this on each call, so a test can change it while a game is running.
  Loss loss = Loss::None;
  std::atomic<int> validations{0};
};

TEST_F(InAppPurchaseFlowCloudTest, EachPaidProductGrantsWhatItsOfferShowsOnTheClientAndInTheStoreOnce) {
  auto store = std::make_shared<pb::ScriptedInAppStore>(test::Key());
  StartGame(store);
  for (const PaidProduct& product : flow->Products().Products) {
    SCOPED_TRACE(product.ProductId);
    // Taken again for each product, because the earlier purchases remain in the profile and the
    // grants add up.
    PlayerDataDTO expected = *module->Store().Load(playerId)->Profile;
    ASSERT_TRUE(rules::ChangeOf(rules::GrantPaidProduct(expected, product)));

    pb::Task<PurchaseFlowResult> task = flow->Purchase(product.ProductId);
    // The purchase reaches the store only after some frames, and there is nothing to complete
    // before it is open.
    ASSERT_TRUE(FramesUntil([&] { return store->OpenCount() == 1; }));
    EXPECT_EQ(store->Calls().back().PlayerId, playerId);
    pb::PurchaseReceipt receipt = store->Complete();
    EXPECT_EQ(Finish(task), PurchaseFlowResult::Granted);
    EXPECT_EQ(Cached(), Owned(expected));
    EXPECT_EQ(Stored(), Owned(expected));
    // The flow has to finish the transaction with the store once the cloud has answered, otherwise
    // the receipt would be sent again at the next start.
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_EQ(store->Finished().back(), receipt.TransactionId);
  }
  // A new start sends nothing again: every purchase was finished.
  const int sent = validations;
  // The same store object is used again, so a purchase that was not finished would still be
  // pending in it.
  StartGame(store);
  // Without this wait the count could be compared before the flow had looked for pending
  // purchases.
  FramesUntil([&] { return flow->Resumed(); });
  EXPECT_EQ(validations, sent);
}

TEST_F(InAppPurchaseFlowCloudTest, TheLocalGrantShowsAtOnceAndARefusalUndoesIt) {
  OpenModule(test::Key('b'));  // the server trusts another key than the store's
  auto store = std::make_shared<pb::ScriptedInAppStore>(test::Key());
  StartGame(store);
  const json before = Cached();
  pb::Task<PurchaseFlowResult> task = flow->Purchase("frio_pack");
  ASSERT_TRUE(FramesUntil([&] { return store->OpenCount() == 1; }));
  int updates = 0;
  json shown;
  // Subscribed once the purchase is open and before the store completes it, so the first update
  // seen is the local grant. Only that one is recorded, since the later undo would overwrite it.
  auto listener = PlayerStateManager::OnDataUpdated.Subscribe([&] {
    if (++updates == 1) shown = Cached();
  });
  pb::LogCapture log;
  store->Complete();
  EXPECT_EQ(Finish(task), PurchaseFlowResult::Refused);
  // The flag is true while the pack can still be bought, so false means the grant was showing.
  EXPECT_FALSE(shown["FrioPackAvailable"].get<bool>()) << "the grant showed before the cloud answered";
  EXPECT_EQ(Cached(), before);
  EXPECT_EQ(Stored(), before);
  EXPECT_TRUE(store->PendingPurchases().empty()) << "a refused receipt is final";
  EXPECT_TRUE(log.Contains("The cloud refused the purchase of frio_pack"));
}

TEST_F(InAppPurchaseFlowCloudTest, AStoreCancelOrFailureChangesNothing) {
  auto store = std::make_shared<pb::ScriptedInAppStore>(test::Key());
  StartGame(store);
  const json before = Cached();
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancel" : "failure");
    int updates = 0;
    // Listens from before the purchase starts, so a grant shown too early, before the store has
    // answered, would be counted.
    auto listener = PlayerStateManager::OnDataUpdated.Subscribe([&] { ++updates; });
    pb::Task<PurchaseFlowResult> task = flow->Purchase("battle_pass");
    ASSERT_TRUE(FramesUntil([&] { return store->OpenCount() == 1; }));
    cancel ? store->Cancel() : store->Fail();
    EXPECT_EQ(Finish(task), cancel ? PurchaseFlowResult::Cancelled : PurchaseFlowResult::Failed);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Cached(), before);
    EXPECT_EQ(Stored(), before);
    // Without a receipt there is nothing to validate, so the cloud must not be called in either
    // pass.
    EXPECT_EQ(validations, 0);
  }
  // An unknown product is refused by the call itself, before there is a task to wait for.
  EXPECT_THROW(flow->Purchase("gold_bars"), pb::ArgumentError);
}

// The game stops after the sandbox store's answer, before the cloud's answer reached it: the
// cloud never saw the receipt, or granted it and the answer was lost. The receipt waits in the
// data directory, and the next start completes the purchase, once.
TEST_F(InAppPurchaseFlowCloudTest, APurchaseCutOffBeforeTheCloudsAnswerIsCompletedAtTheNextStart) {
  for (Loss cut : {Loss::BeforeTheCloud, Loss::AfterTheCloud}) {
    SCOPED_TRACE(cut == Loss::BeforeTheCloud ? "before the cloud" : "after the cloud");
    // Each pass has its own directory for the pending receipts, so the second one does not start
    // with the file of the first.
    test::TempDir data;
    const auto pendingFile = data / "pending_purchases.json";
    const std::vector<pb::StoreProduct> sold{{"starter_pack", "$1.99"}};
    StartGame(std::make_shared<pb::SandboxInAppStore>(sold, test::Key(), pendingFile));
    // Worked out from the profile before the purchase: one grant of the pack, against which both
    // the client and the store are compared.
    PlayerDataDTO expected = *module->Store().Load(playerId)->Profile;
    ASSERT_TRUE(rules::ChangeOf(rules::GrantPaidProduct(expected, *flow->Products().Find("starter_pack"))));

    // Set after the start and just before the purchase, which sends the only ValidatePurchase call
    // it should hit.
    loss = cut;
    EXPECT_EQ(Finish(flow->Purchase("starter_pack")), PurchaseFlowResult::Kept);
    EXPECT_EQ(Cached(), Owned(expected)) << "the local grant shows while the receipt waits";
    ASSERT_TRUE(std::filesystem::exists(pendingFile));
    // A receipt file is for its owner only, so the mode must be exactly 0600.
    EXPECT_EQ(std::filesystem::status(pendingFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Cleared before the restart, because the resumed flow sends the receipt through the same
    // handler.
    loss = Loss::None;
    pb::LogCapture log;
    auto restarted = std::make_shared<pb::SandboxInAppStore>(sold, test::Key(), pendingFile);
    // This is a new store object, so the one pending purchase can only have come from the file.
    ASSERT_EQ(restarted->PendingPurchases().size(), 1u);
    StartGame(restarted);
    ASSERT_TRUE(FramesUntil([&] { return flow->Resumed() && restarted->PendingPurchases().empty(); }))
        << log.All();
    EXPECT_TRUE(log.Contains("Sending the pending purchase of starter_pack to the cloud again."));
    // In the second pass the module receives a receipt it has already granted, and the stored
    // profile must still show a single grant.
    EXPECT_EQ(Stored(), Owned(expected)) << "granted once";
    EXPECT_TRUE(FramesUntil([&] { return Cached() == Owned(expected); }));
    // The next player starts afresh.
    std::filesystem::remove(dir / "session_token");
  }
}

}  // namespace
}  // namespace planetbot::cloud
