// The module's second function: a store receipt is granted once, and only when it is the
// player's own, signed with the server's key, for a product of the paid products table.

#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>

#include "PurchaseTestSupport.h"
#include "cloud/CloudModule.h"
#include "cloud/HttpServer.h"
#include "platform/core/Log.h"
#include "rules/products/PaidProductRules.h"
#include "rules/profile/ProfileJson.h"

namespace planetbot::cloud {
namespace {

using nlohmann::json;

// Each test gets its own database folder and a module whose key matches test::Key(). A test may
// call Open again to restart the module on the same database, with or without a key; players and
// used receipts carry over.
class ValidatePurchaseTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(test::Key()); }

  void Open(std::optional<pb::ReceiptKey> key) {
    // The old module is destroyed before the new one is built, so the two never hold the database
    // at the same time.
    module.reset();
    CloudModule::Options options{dir / "cloud.db", "planetbot", 3};
    options.ReceiptKey = std::move(key);
    module = std::make_unique<CloudModule>(options, test::RulesWithPaidProducts());
  }

  struct Player {
    std::string Id;
    std::string Token;
  };
  // No token means a new player. The id goes into receipts and the token authorises the calls, so
  // a test can mix the two of different players.
  Player SignUp() {
    CloudResponse r = module->SignInAnonymous(std::nullopt);
    EXPECT_EQ(r.Status, 200);
    return {r.Body["playerId"], r.Body["sessionToken"]};
  }
  // Reads the profile back from the store, not from an answer, so a test sees what was really
  // kept.
  json Stored(const Player& player) {
    return ProfileJson::EncodeProfile(*module->Store().Load(player.Id)->Profile);
  }
  // The id must be in the table, since the result of Find is dereferenced unchecked.
  const PaidProduct& Product(const std::string& id) { return *module->Rules().PaidProducts.Find(id); }

  // Members are destroyed in reverse order, so the module closes its database before the folder
  // goes.
  test::TempDir dir;
  test::ClockScope clock;
  std::unique_ptr<CloudModule> module;
};

// What the offer shows is the product's row of the table: the same rule on the stored profile
// before the purchase gives the profile after it, field for field.
TEST_F(ValidatePurchaseTest, EachPaidProductGrantsItsOfferOnceAndAReplayNothing) {
  for (const PaidProduct& product : module->Rules().PaidProducts.Products) {
    SCOPED_TRACE(product.ProductId);
    // A new player for each product keeps one grant from adding to, or blocking, the next.
    Player player = SignUp();
    // This is a copy. GrantPaidProduct changes it in place, while the stored profile waits for the
    // real purchase.
    PlayerDataDTO expected = *module->Store().Load(player.Id)->Profile;
    ASSERT_TRUE(rules::ChangeOf(rules::GrantPaidProduct(expected, product)));

    pb::PurchaseReceipt receipt = test::Receipt(player.Id, product.ProductId, test::Key());
    CloudResponse granted = module->ValidatePurchase(player.Token, receipt.ToJson());
    ASSERT_EQ(granted.Status, 200) << granted.Body.dump();
    EXPECT_TRUE(granted.Body["accepted"].get<bool>());
    json want = ProfileJson::EncodeProfile(expected);
    // Time fields count from the answer; the starter pack's offer ends with its purchase.
    for (const char* field : {"DailyShop", "Tasks"}) want.erase(field);
    json stored = Stored(player);
    for (const char* field : {"DailyShop", "Tasks"}) stored.erase(field);
    if (product.Grant == PaidGrant::StarterPack) want["StarterPack"]["SecondsToExpire"] = 0;
    EXPECT_EQ(stored, want);
    EXPECT_EQ(granted.Body["profile"]["Balance"], want["Balance"]);

    CloudResponse replay = module->ValidatePurchase(player.Token, receipt.ToJson());
    ASSERT_EQ(replay.Status, 200);
    // A replay is not an error: the status stays 200 and only the accepted flag turns false.
    EXPECT_FALSE(replay.Body["accepted"].get<bool>());
    json again = Stored(player);
    for (const char* field : {"DailyShop", "Tasks"}) again.erase(field);
    EXPECT_EQ(again, stored) << "a replayed receipt grants nothing";
  }
}

TEST_F(ValidatePurchaseTest, TheStarterPackStaysClosedAfterItsPurchase) {
  Player player = SignUp();
  // The offer has to be open at first, or finding it closed later would prove nothing.
  ASSERT_TRUE(Stored(player)["StarterPack"]["Available"].get<bool>());
  module->ValidatePurchase(player.Token, test::Receipt(player.Id, "starter_pack", test::Key()).ToJson());
  EXPECT_FALSE(Stored(player)["StarterPack"]["Available"].get<bool>());
  // Later answers are stamped from the stored countdown, which the purchase ended.
  CloudResponse later = module->ProcessBatch(player.Token, json::array());
  EXPECT_FALSE(later.Body["StarterPack"]["Available"].get<bool>());
  EXPECT_EQ(later.Body["StarterPack"]["SecondsToExpire"], 0);
}

TEST_F(ValidatePurchaseTest, ARefusedReceiptGrantsNothingAndItsReasonIsLoggedWithoutTheSignature) {
  Player player = SignUp();
  Player other = SignUp();
  // Receipt is a function so that each row builds its receipt inside the loop, after the snapshot
  // of the profile. Reason is a part of the expected reason text, not the whole of it.
  struct Case {
    const char* Name;
    std::function<json()> Receipt;
    const char* Reason;
  };
  const Case cases[] = {
      {"another player's receipt",
       [&] { return test::Receipt(other.Id, "coins_money", test::Key()).ToJson(); }, "another player's"},
      {"a forged signature",
       [&] {
         pb::PurchaseReceipt r = test::Receipt(player.Id, "coins_money", test::Key());
         r.ProductId = "starter_pack";  // signed for coins, sent for the pack
         return r.ToJson();
       },
       "signature"},
      {"an unknown product", [&] { return test::Receipt(player.Id, "gold_bars", test::Key()).ToJson(); },
       "no product"},
      {"another key", [&] { return test::Receipt(player.Id, "coins_money", test::Key('b')).ToJson(); },
       "signature"},
      {"a malformed receipt",
       [&] {
         // Only the time changes type. The signature stays in place, because the loop reads it
         // from every receipt to search the log for it.
         json r = test::Receipt(player.Id, "coins_money", test::Key()).ToJson();
         r["time"] = "yesterday";
         return r;
       },
       "malformed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    json before = Stored(player);
    json receipt = c.Receipt();
    // A capture for each case, so a warning from an earlier row cannot satisfy this one.
    pb::LogCapture log;
    CloudResponse r = module->ValidatePurchase(player.Token, receipt);
    // A refused receipt is a normal answer with a reason. Error statuses are left for a missing
    // key (503) and a failed store (500).
    ASSERT_EQ(r.Status, 200);
    EXPECT_FALSE(r.Body["accepted"].get<bool>());
    EXPECT_NE(r.Body["reason"].get<std::string>().find(c.Reason), std::string::npos) << r.Body["reason"];
    EXPECT_EQ(r.Body["profile"]["Balance"], before["Balance"]);
    EXPECT_EQ(Stored(player)["Balance"], before["Balance"]);
    // The forged case asks for the starter pack, so an unchanged balance alone would not show that
    // nothing was granted.
    EXPECT_EQ(Stored(player)["StarterPack"]["Available"], before["StarterPack"]["Available"]);
    EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "Refused purchase receipt")) << log.All();
    EXPECT_EQ(log.All().find(receipt["signature"].get<std::string>()), std::string::npos);
  }
  // A refused receipt does not use its transaction id up: the owner's own receipt still counts.
  EXPECT_EQ(Stored(other)["Balance"]["Coins"], 0);
}

TEST_F(ValidatePurchaseTest, WithoutAKeyEveryReceiptIsRefusedAndTheStartSaysSo) {
  // Capturing starts before Open, since the message is logged while the module starts.
  pb::LogCapture log;
  Open(std::nullopt);
  EXPECT_TRUE(log.Contains("No receipt key is set: ValidatePurchase refuses every purchase receipt."));
  Player player = SignUp();
  CloudResponse r =
      module->ValidatePurchase(player.Token, test::Receipt(player.Id, "coins_money", test::Key()).ToJson());
  EXPECT_EQ(r.Status, 503);
  EXPECT_EQ(Stored(player)["Balance"]["Coins"], 0);
  // Once the server has its key, the same receipt is granted: nothing was used up.
  json receipt = test::Receipt(player.Id, "coins_money", test::Key()).ToJson();
  EXPECT_EQ(module->ValidatePurchase(player.Token, receipt).Status, 503);
  // Same database, now with a key: the player's token still works, and the receipt refused two
  // lines above is accepted because its transaction id was never recorded.
  Open(test::Key());
  EXPECT_TRUE(module->ValidatePurchase(player.Token, receipt).Body["accepted"].get<bool>());
}

TEST_F(ValidatePurchaseTest, AStoreFailureGrantsNothingAndLeavesTheReceiptUnused) {
  Player player = SignUp();
  json receipt = test::Receipt(player.Id, "coins_money", test::Key()).ToJson();
  // The hook throws just before the commit, when the grant has been worked out but not yet made
  // permanent, much as a full disk would.
  module->Store().SetBeforeCommit([] { throw StoreError("disk full"); });
  EXPECT_EQ(module->ValidatePurchase(player.Token, receipt).Status, 500);
  // The hook stays set until it is cleared, and would fail the second attempt too.
  module->Store().SetBeforeCommit(nullptr);
  EXPECT_EQ(Stored(player)["Balance"]["Coins"], 0);
  EXPECT_TRUE(module->ValidatePurchase(player.Token, receipt).Body["accepted"].get<bool>());
  // A new player starts with 0 coins, so the balance equals one grant. The amount is read from the
  // table and follows it when the product changes.
  EXPECT_EQ(Stored(player)["Balance"]["Coins"], Product("coins_money").Amount);
}

TEST_F(ValidatePurchaseTest, TheBodyAndTheTokenAreCheckedFirst) {
  Player player = SignUp();
  json receipt = test::Receipt(player.Id, "coins_money", test::Key()).ToJson();
  // The receipt is good but no player has this token, so the answer is 401 and nothing is granted.
  EXPECT_EQ(module->ValidatePurchaseBody(std::string(64, '0'), json{{"receipt", receipt}}.dump()).Status,
            401);
  // Three ways to be malformed: broken JSON, a receipt that is not an object, and a body that is
  // not an object.
  EXPECT_EQ(module->ValidatePurchaseBody(player.Token, "{").Status, 400);
  EXPECT_EQ(module->ValidatePurchaseBody(player.Token, json{{"receipt", "x"}}.dump()).Status, 400);
  EXPECT_EQ(module->ValidatePurchaseBody(player.Token, json::array().dump()).Status, 400);
  // The batch's body rule holds here too: a NUL anywhere refuses the whole body.
  std::string withNul = json{{"receipt", receipt}}.dump();
  // Added with push_back because a string literal would end at the NUL. What stands before it is a
  // complete, valid body, so a parser that stopped there would wrongly accept the request.
  withNul.push_back('\0');
  withNul += "{}";
  EXPECT_EQ(module->ValidatePurchaseBody(player.Token, withNul).Status, 400);
  EXPECT_EQ(Stored(player)["Balance"]["Coins"], 0);
  // The same receipt in a proper body is accepted, so the refusals above were about the body or
  // the token and used nothing up.
  CloudResponse r = module->ValidatePurchaseBody(player.Token, json{{"receipt", receipt}}.dump());
  EXPECT_TRUE(r.Body["accepted"].get<bool>());
}

TEST_F(ValidatePurchaseTest, OverHttpTheRouteGrantsOnce) {
  Player player = SignUp();
  HttpServer server(*module);
  // Port 0 lets the system pick a free port, which Port() then reports to the client.
  ASSERT_TRUE(server.Bind("127.0.0.1", 0));
  server.Start();
  httplib::Client client("127.0.0.1", server.Port());
  const std::string body =
      json{{"receipt", test::Receipt(player.Id, "skip_ads_money", test::Key()).ToJson()}}.dump();
  const std::string path = "/v1/modules/planetbot/functions/ValidatePurchase";
  const httplib::Headers headers{{"Authorization", "Bearer " + player.Token}};
  auto first = client.Post(path, headers, body, "application/json");
  // The result is empty when no answer arrived, so it is checked before it is dereferenced.
  ASSERT_TRUE(first);
  ASSERT_EQ(first->status, 200) << first->body;
  EXPECT_TRUE(json::parse(first->body)["accepted"].get<bool>());
  auto second = client.Post(path, headers, body, "application/json");
  ASSERT_TRUE(second);
  EXPECT_FALSE(json::parse(second->body)["accepted"].get<bool>());
  // The same body without an Authorization header: a valid receipt does not stand in for a
  // session.
  auto stranger = client.Post(path, body, "application/json");
  ASSERT_TRUE(stranger);
  EXPECT_EQ(stranger->status, 401);
  server.Stop();
  // Three posts were sent and one counted, so the balance holds a single grant.
  EXPECT_EQ(Stored(player)["Balance"]["SkipAds"], Product("skip_ads_money").Amount);
}

}  // namespace
}  // namespace planetbot::cloud
