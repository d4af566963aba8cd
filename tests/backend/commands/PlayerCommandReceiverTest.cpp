/*
 * Checks the contract of PlayerCommandReceiver: an operation first queues a command for the cloud,
 * then applies the same change to the cached profile, and then records analytics. The two
 * parameterised suites run this sequence over a table of operations, one for changes that succeed
 * and one for changes the local update refuses. The tests after them cover the departures from it,
 * such as products refused before queueing and runs that leave the cache alone. Command stack,
 * profile cache and analytics default are process-wide, so the fixture empties the stack and the
 * tests install a known profile.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/commands/PlayerCommandStack.h"
#include "backend/products/ShopMoneyPurchase.h"
#include "backend/products/ShopPartsPurchase.h"
#include "backend/profile/PlayerStateManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/services/Analytics.h"
#include "rules/profile/ProfileJson.h"

namespace planetbot {
namespace {

using Json = nlohmann::json;
using R = PlayerCommandReceiver;

// The path starts at the source directory, so the working directory does not matter. If the file
// cannot be opened the text stays empty and Json::parse throws.
Json ReceiverProfile() {
  std::ifstream in(std::string(PLANETBOT_SOURCE_DIR) + "/tests/backend/commands/receiver_profile.json");
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// Only the type is filled in. That is enough, because the levels come from the cached profile: an
// upgrade of this BLASTER reports 4 to 5.
InventoryItem Item(const std::string& type) {
  InventoryItem item;
  item.Type = type;
  return item;
}

PlayerStateManager& State() {
  return PlayerStateManager::Instance();
}

int64_t Coins() {
  int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  State().FindPlayerBalance(coins, parts, skipAds, powerCores);
  return coins;
}

class PlayerCommandReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Commands left by an earlier test would upset the absolute counts asserted below.
    stack.Remove(stack.Count());
    analytics = std::make_shared<pb::RecordingAnalyticsService>();
    analytics->SetInitialized(true);
    pb::Analytics::Set(analytics);
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Test");
    receiver = engine->CreateGameObject("Receiver")->AddComponent<PlayerCommandReceiver>();
  }
  void TearDown() override {
    engine.reset();
    pb::Analytics::Set(nullptr);
  }
  // Installs the file's profile, optionally edited as JSON before it is decoded. The check is
  // needed because calling an empty std::function throws.
  void Install(const std::function<void(Json&)>& change = {}) {
    Json profile = ReceiverProfile();
    if (change) change(profile);
    State().UpdateData(ProfileJson::DecodeProfile(profile));
  }
  // Returns the newest command, copied into a member so that the reference stays valid until the
  // next call. The stack must not be empty, since back() on an empty vector is undefined.
  const BatchCommandDTO& Last() {
    last = stack.Peek().back();
    return last;
  }

  PlayerCommandStack& stack = PlayerCommandStack::Instance();
  std::shared_ptr<pb::RecordingAnalyticsService> analytics;
  std::unique_ptr<pb::Engine> engine;
  PlayerCommandReceiver* receiver = nullptr;
  BatchCommandDTO last;
};

TEST_F(PlayerCommandReceiverTest, RegistersItselfAsTheInstance) {
  EXPECT_EQ(PlayerCommandReceiver::Instance(), receiver);
}

// One operation: the command it queues (as its JSON), and the analytics event it records.
struct CommandCase {
  std::string Name;
  std::function<void(R&)> Operation;
  Json Command;
  std::string Event;  ///< empty: none
};
// GoogleTest finds this overload by argument lookup and prints the case name; otherwise it would
// fall back to dumping the bytes of the struct.
void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << c.Name;
}

class ReceiverCommandTest : public PlayerCommandReceiverTest,
                            public ::testing::WithParamInterface<CommandCase> {};

// Builds the complete JSON of a command, including the fields that stay at 0 or null, so a value
// that slips into an unused parameter is noticed. The id is itself JSON, which lets commands
// without one pass nullptr and get null.
Json Cmd(int type, Json id, int p1, bool flag) {
  return Json{{"Type", type}, {"Id", id},     {"Param1", p1},       {"Param2", 0},
              {"Param3", 0},  {"Flag", flag}, {"Progress", nullptr}};
}

ShopPartsPurchase Parts() {
  ShopPartsPurchase p;
  p.VirtualProductId = "parts_small";
  p.Cost = 50;
  p.Parts = 500;
  return p;
}

ShopMoneyPurchase Money() {
  ShopMoneyPurchase p;
  p.VirtualProductId = "coins_ad";
  p.Reward = RewardType::COINS;
  p.Amount = 100;
  return p;
}

// The first argument of Cmd is the number a command type is encoded as, so renumbering the enum
// breaks these rows. The three ad claims share type 5 and differ only in Param1: 0 for coins, 1
// for parts, 2 for materials. Case names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Operations, ReceiverCommandTest,
    ::testing::Values(
        CommandCase{"Upgrade", [](R& r) { r.Upgrade(Item("BLASTER"), true); }, Cmd(0, "BLASTER", 0, true),
                    "inventoryUpgrade"},
        CommandCase{"MaxUpgrade", [](R& r) { r.MaxUpgrade(Item("BLASTER")); }, Cmd(1, "BLASTER", 0, false),
                    "inventoryMaxUpgrade"},
        CommandCase{"RankUp", [](R& r) { r.RankUp(Item("ARMOR")); }, Cmd(2, "ARMOR", 0, false),
                    "inventoryRankUp"},
        CommandCase{"OpenChest", [](R& r) { r.OpenChest("BOOTS", 4, true); }, Cmd(7, "BOOTS", 4, true), ""},
        CommandCase{"ClaimPartsProduct", [](R& r) { r.Claim(Parts(), true); }, Cmd(3, "parts_small", 1, true),
                    ""},
        CommandCase{"ClaimMoneyProduct", [](R& r) { r.Claim(Money(), true); }, Cmd(3, "coins_ad", 1, true),
                    ""},
        CommandCase{"ClaimDaily",
                    [](R& r) {
                      // Cost and quantity serve the local update only; the queued command names
                      // just the type, with Param1 at 0.
                      DailyMaterialItemDTO offer;
                      offer.Type = "ARMOR";
                      offer.Cost = 120;
                      offer.Quantity = 10;
                      r.ClaimDaily(offer);
                    },
                    Cmd(4, "ARMOR", 0, false), ""},
        CommandCase{"ClaimAdCoins", [](R& r) { r.ClaimAdCoins(); }, Cmd(5, nullptr, 0, false),
                    "claimCoinsRewarded"},
        CommandCase{"ClaimAdParts", [](R& r) { r.ClaimAdParts(); }, Cmd(5, nullptr, 1, false),
                    "claimPartsRewarded"},
        CommandCase{"ClaimAdMaterials", [](R& r) { r.ClaimAdMaterials(); }, Cmd(5, nullptr, 2, false),
                    "claimMaterialsRewarded"},
        CommandCase{"SkipAd", [](R& r) { r.SkipAd(); }, Cmd(8, nullptr, 0, false), ""},
        CommandCase{"CollectMaterial", [](R& r) { r.CollectMaterial("GLOVES", 3); },
                    Cmd(9, "GLOVES", 3, false), ""},
        CommandCase{"RotateDailyShop", [](R& r) { r.RotateDailyShop(40); }, Cmd(10, nullptr, 0, false), ""},
        CommandCase{"UnlockTier", [](R& r) { r.UnlockTier(3, 10, 90); }, Cmd(11, nullptr, 3, false),
                    "unlockTier"},
        CommandCase{"ClaimTier", [](R& r) { r.ClaimTier(1, true, {}); }, Cmd(12, nullptr, 1, true),
                    "claimTier"},
        CommandCase{"ClaimBonus", [](R& r) { r.ClaimBonus(true, 100, 300); }, Cmd(13, nullptr, 0, false),
                    "claimBonus"},
        CommandCase{"ClaimTask", [](R& r) { r.ClaimTask("kill"); }, Cmd(16, "kill", 0, false), "claimTask"}),
    [](const auto& info) { return info.param.Name; });

TEST_P(ReceiverCommandTest, QueuesItsCommandBeforeTheLocalUpdateThenRecordsAnalytics) {
  Install();
  // The command must already be queued when the cache announces the local change.
  int queuedWhenUpdated = -1;
  auto subscription = PlayerStateManager::OnDataUpdated.Subscribe([&] { queuedWhenUpdated = stack.Count(); });
  GetParam().Operation(*receiver);
  ASSERT_EQ(stack.Count(), 1);
  EXPECT_EQ(ProfileJson::EncodeCommand(Last()), GetParam().Command);
  EXPECT_EQ(queuedWhenUpdated, 1);
  if (GetParam().Event.empty()) {
    EXPECT_TRUE(analytics->Events().empty());
  } else {
    // The size is asserted before the first element is read, so a missing event ends the test
    // instead of reading past the end.
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(analytics->Events()[0].Name, GetParam().Event);
  }
}

// A local update that refuses raises after its command was queued: the command is still sent
// and the cloud decides. Nothing changes locally and no analytics event is recorded.
struct RefusalCase {
  std::string Name;
  std::function<void(Json&)> Setup;
  std::function<void(R&)> Operation;
  std::string Error;
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.Name;
}

class ReceiverRefusalTest : public PlayerCommandReceiverTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

// Most rows edit the profile into a state that refuses the operation. Rows with an empty Setup
// rely on the profile file as it is, where the JETPACK offer, tier 0 and the "missile" task are
// already claimed; SHIELD is refused as an item type.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ReceiverRefusalTest,
    ::testing::Values(
        RefusalCase{"SkipAdWithoutTokens", [](Json& p) { p["Balance"]["SkipAds"] = 0; },
                    [](R& r) { r.SkipAd(); }, "No skips available"},
        RefusalCase{"AdCoinsTwice", [](Json& p) { p["DailyShop"]["Coins"]["Claimed"] = true; },
                    [](R& r) { r.ClaimAdCoins(); }, "Coins already claimed"},
        RefusalCase{"AdPartsTwice", [](Json& p) { p["DailyShop"]["Parts"]["Claimed"] = true; },
                    [](R& r) { r.ClaimAdParts(); }, "Parts already claimed"},
        RefusalCase{"AdMaterialsTwice", [](Json& p) { p["DailyShop"]["Materials"]["Claimed"] = true; },
                    [](R& r) { r.ClaimAdMaterials(); }, "Materials already claimed"},
        RefusalCase{"RankUpOfUnknownItemType", [](Json&) {}, [](R& r) { r.RankUp(Item("SHIELD")); },
                    "Invalid item type"},
        RefusalCase{"DailyOfferTwice", [](Json&) {},
                    [](R& r) {
                      DailyMaterialItemDTO offer;
                      offer.Type = "JETPACK";
                      r.ClaimDaily(offer);
                    },
                    "Daily offer already claimed"},
        RefusalCase{"TierTwice", [](Json&) {}, [](R& r) { r.ClaimTier(0, false, {}); },
                    "Tier already claimed"},
        RefusalCase{"BonusTwice", [](Json& p) { p["BattlePass"]["BonusClaimed"] = true; },
                    [](R& r) { r.ClaimBonus(false, 1, 2); }, "Bonus already claimed"},
        RefusalCase{"TaskTwice", [](Json&) {}, [](R& r) { r.ClaimTask("missile"); }, "Task already claimed"}),
    [](const auto& info) { return info.param.Name; });

TEST_P(ReceiverRefusalTest, RaisesAfterQueueingAndLeavesTheCommandForTheCloud) {
  Install(GetParam().Setup);
  // Taken as JSON so that the whole profile can be compared afterwards, which also catches a
  // partial change made before the error was raised.
  const Json before = ProfileJson::EncodeProfile(*State().PlayerData());
  // Caught by hand because the message is compared too. An exception that is not a
  // std::logic_error escapes this handler and fails the test.
  try {
    GetParam().Operation(*receiver);
    FAIL() << "expected an error";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().Error);
  }
  EXPECT_EQ(stack.Count(), 1) << "the command must stay queued";
  EXPECT_TRUE(analytics->Events().empty());
  EXPECT_EQ(ProfileJson::EncodeProfile(*State().PlayerData()), before);
}

TEST_F(PlayerCommandReceiverTest, AMoneyProductClaimedWithoutAnAdIsRefusedBeforeQueueing) {
  Install();
  // Here the check comes before queueing, unlike the refusals above, so no command is left for the
  // cloud.
  EXPECT_THROW(receiver->Claim(Money(), false), pb::InvalidOperationError);
  EXPECT_TRUE(stack.Empty());
}

// The refusals that the screens do not report change nothing and raise nothing; the command
// is still queued.
TEST_F(PlayerCommandReceiverTest, ASilentRefusalStillQueuesTheCommand) {
  Install([](Json& p) { p["Tasks"]["Items"][1]["Count"] = 1; });  // "rankup", 1 of 2
  const Json before = ProfileJson::EncodeProfile(*State().PlayerData());
  int updates = 0;
  auto subscription = PlayerStateManager::OnDataUpdated.Subscribe([&] { ++updates; });
  // An unfinished task returns quietly, whereas one already claimed raises, as the TaskTwice row
  // shows.
  receiver->ClaimTask("rankup");
  EXPECT_EQ(stack.Count(), 1);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(ProfileJson::EncodeProfile(*State().PlayerData()), before);
}

TEST_F(PlayerCommandReceiverTest, VictoryAndDefeatQueueTheRunButLeaveTheCacheAlone) {
  Install();
  const Json before = ProfileJson::EncodeProfile(*State().PlayerData());
  int updates = 0;
  auto subscription = PlayerStateManager::OnDataUpdated.Subscribe([&] { ++updates; });
  TaskProgressDTO progress;
  progress.Kill = 7;
  progress.Boss = true;
  // The level number travels as the text id "12", and the three numbers after it fill Param1 to
  // Param3 in order. Defeat takes no flag, so its command carries false.
  receiver->Victory(12, 300, 40, 5, true, progress);
  receiver->Defeat(13, 30, 4, 1, progress);
  std::vector<BatchCommandDTO> queued = stack.Peek();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].Type, BatchCommandType::VICTORY);
  EXPECT_EQ(queued[0].Id, "12");
  EXPECT_EQ(queued[0].Param1, 300);
  EXPECT_EQ(queued[0].Param2, 40);
  EXPECT_EQ(queued[0].Param3, 5);
  EXPECT_TRUE(queued[0].Flag);
  ASSERT_TRUE(queued[0].Progress.has_value());
  EXPECT_EQ(queued[0].Progress->Kill, 7);
  EXPECT_EQ(queued[1].Type, BatchCommandType::DEFEAT);
  EXPECT_EQ(queued[1].Id, "13");
  EXPECT_FALSE(queued[1].Flag);
  EXPECT_TRUE(queued[1].Progress.has_value());
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(ProfileJson::EncodeProfile(*State().PlayerData()), before);
}

// With true the third argument is granted, so the balance rises by 300 and the 100 is ignored. The
// choice is not part of the command, whose flag and Param1 keep their defaults.
TEST_F(PlayerCommandReceiverTest, ClaimBonusGrantsTheRowItWasAskedFor) {
  Install();
  const int64_t before = Coins();
  receiver->ClaimBonus(true, 100, 300);
  EXPECT_EQ(Coins(), before + 300);
  EXPECT_FALSE(Last().Flag);
  EXPECT_EQ(Last().Param1, 0);
}

TEST_F(PlayerCommandReceiverTest, RotateDailyShopReturnsTheIdItsConfirmationReports) {
  Install();
  // Puts another command ahead of the rotation, so its id has to be matched by position: removal
  // reports ids in queue order, and the rotation is second.
  receiver->CollectMaterial("ARMOR", 1);
  const int id = receiver->RotateDailyShop(40);
  std::vector<int> confirmed;
  auto subscription =
      PlayerCommandStack::OnCommandRemoved.Subscribe([&](int removed) { confirmed.push_back(removed); });
  stack.Remove(2);
  ASSERT_EQ(confirmed.size(), 2u);
  EXPECT_EQ(confirmed[1], id);
}

TEST_F(PlayerCommandReceiverTest, UpgradeRecordsTheLevelsTheLocalUpdateReports) {
  Install();
  receiver->Upgrade(Item("BLASTER"), false);
  ASSERT_EQ(analytics->Events().size(), 1u);
  const auto& parameters = analytics->Events()[0].Parameters;
  ASSERT_EQ(parameters.size(), 4u);
  // Positions 1 and 2 hold the old and the new level, after the item type. std::get throws if the
  // value was stored with another integer type.
  EXPECT_EQ(std::get<int32_t>(parameters[1].Value), 4);
  EXPECT_EQ(std::get<int32_t>(parameters[2].Value), 5);
}

// Each product changes the balance in its own way: the parts cost 50 coins, then the money product
// adds 100, which leaves the player 50 above the start with two commands queued.
TEST_F(PlayerCommandReceiverTest, ProductsApplyTheirOwnLocalUpdate) {
  Install();
  const int64_t before = Coins();
  receiver->Claim(Parts(), false);
  EXPECT_EQ(Coins(), before - 50);
  receiver->Claim(Money(), true);
  EXPECT_EQ(Coins(), before - 50 + 100);
  EXPECT_EQ(stack.Count(), 2);
}

}  // namespace
}  // namespace planetbot
