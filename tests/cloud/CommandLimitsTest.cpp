// The module holds against repeated commands and locked features: whatever a batch holds, it
// grants no more than one legitimate client could get.

#include <gtest/gtest.h>

#include <functional>

#include "CloudTestSupport.h"
#include "cloud/CloudModule.h"
#include "platform/core/Log.h"

namespace planetbot::cloud {
namespace {

using T = BatchCommandType;
using nlohmann::json;
using test::Command;

// Starting from json::array() makes a count of 0 give an empty array; a default json value would
// be null, which is not a list of commands.
json Repeated(int times, const json& command) {
  json commands = json::array();
  for (int i = 0; i < times; ++i) commands.push_back(command);
  return commands;
}

// The parts parameter stays 0, so coins go into Param1, cores into Param3 and the chest into the
// flag. The empty TaskProgressDTO has to be there because the processor refuses a level end
// without statistics.
json Won(const std::string& level, int coins, int cores = 0, bool chest = false) {
  return Command(T::VICTORY, level, coins, 0, cores, chest, TaskProgressDTO{});
}

// Drives a real CloudModule on a database in a temporary folder, with a clock that moves when a
// test advances it. The constructor opens the module with the plain test rules; a test that needs
// other rules calls Open again before it signs up.
class CommandLimitsTest : public ::testing::Test {
 protected:
  CommandLimitsTest() { Open(test::TestRules()); }

  // Also serves as a restart: the database path is the same on each call, so a reopened module
  // finds the players the previous one stored.
  void Open(CloudRules rules) {
    // The old module must be gone before the new one opens the same file. Without the reset,
    // make_unique would build the new module while the old one still held the database.
    _module.reset();
    _module = std::make_unique<CloudModule>(CloudModule::Options{_dir / "cloud.db", "planetbot", 3},
                                            std::move(rules));
  }

  // ASSERT_EQ returns from this method alone, so after a failed sign-up the test body goes on with
  // an empty token and player id.
  void SignUp() {
    CloudResponse answer = _module->SignInAnonymous(std::nullopt);
    ASSERT_EQ(answer.Status, 200);
    _token = answer.Body["sessionToken"];
    _player = answer.Body["playerId"];
  }

  // Sends the commands as the signed-up player and returns the profile from the answer. Refused
  // commands still give status 200, so a test has to look for them in the profile. An empty array
  // changes no balance and serves as a plain read.
  json Batch(json commands) {
    CloudResponse answer = _module->ProcessBatch(_token, commands);
    EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    return answer.Body;
  }

  // Edits the stored profile directly, past the command rules, to put a player into a state that
  // would take many commands to reach. It needs a preceding SignUp, which sets _player.
  void Change(const std::function<void(PlayerDataDTO&)>& change) {
    ASSERT_TRUE(_module->Store().Update(_player, [&](PlayerRecord& r) { change(*r.Profile); }));
  }

  // Members are destroyed in reverse order, so the module closes before the clock is uninstalled
  // and before the folder with its database is removed. Keep _dir and _clock above _module.
  test::TempDir _dir;
  test::ClockScope _clock;
  std::unique_ptr<CloudModule> _module;
  std::string _token;
  std::string _player;
};

// Each bound is hit by 50 equal commands in a single batch. The surplus commands are dropped one
// by one and the batch as a whole still succeeds.
TEST_F(CommandLimitsTest, RepeatsInOneBatchGrantWhatOneClientCouldGet) {
  SignUp();
  pb::LogCapture log;
  json profile = Batch(Repeated(50, Command(T::CLAIM, "coins_ad", 1, 0, 0, true)));
  EXPECT_EQ(profile["Balance"]["Coins"], 100) << "one rewarded ad per batch";
  // A pick-up may hold 30 and a level yields at most 60, so two of the 50 commands count and the
  // other 48 add nothing.
  profile = Batch(Repeated(50, Command(T::COLLECT_MATERIAL, "ARMOR", 30)));
  EXPECT_EQ(profile["Materials"]["ArmorMaterials"], 60) << "the materials one level yields";
  // Replaying level 0 is allowed in itself, so it is the limit of one level end per batch that
  // stops the other 49. Had they counted, the balance would be far above 1100.
  profile = Batch(Repeated(50, Won("0", 1000)));
  EXPECT_EQ(profile["Balance"]["Coins"], 100 + 1000) << "one level end per batch";
  EXPECT_EQ(profile["Level"], 1);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "one level end per batch"));
}

// The per-batch limits do not help here, since each command comes in its own batch. What must hold
// are the counts kept with the player: ads per product and day, materials per level and the time
// between level ends.
TEST_F(CommandLimitsTest, RepeatsAcrossBatchesGrantWhatOneClientCouldGet) {
  SignUp();
  for (int i = 0; i < 50; ++i) Batch(json::array({Command(T::CLAIM, "coins_ad", 1, 0, 0, true)}));
  EXPECT_EQ(Batch(json::array())["Balance"]["Coins"], 3 * 100) << "the product's ads per day";
  // A full day later the ad count starts again, so one more claim brings the coins from 300 to
  // 400.
  _clock.Clock->Advance(pb::Seconds(86400));
  EXPECT_EQ(Batch(json::array({Command(T::CLAIM, "coins_ad", 1, 0, 0, true)}))["Balance"]["Coins"], 4 * 100)
      << "a new day";
  // coins_ad has been claimed in this new day already; parts_small still grants its 500 parts
  // because it has a count of its own.
  EXPECT_EQ(Batch(json::array({Command(T::CLAIM, "parts_small", 1, 0, 0, true)}))["Balance"]["Parts"], 500)
      << "counted per product";

  for (int i = 0; i < 50; ++i) Batch(json::array({Command(T::COLLECT_MATERIAL, "BOOTS", 30)}));
  EXPECT_EQ(Batch(json::array())["Materials"]["BootsMaterials"], 60);

  // The level ends: each needs the least duration of a level since the one before.
  for (int i = 0; i < 50; ++i) Batch(json::array({Won("0", 1000)}));
  // The clock stood still during the 50 batches, so the first level end counted and the later ones
  // came 0 seconds after it, below the minimum of 30.
  json profile = Batch(json::array());
  EXPECT_EQ(profile["Balance"]["Coins"], 400 + 1000);
  // At 29 seconds the level end is still refused. One second later the next one passes, which also
  // shows that a refused attempt does not restart the wait: 29 + 1 = 30 counts from the last
  // accepted level end.
  _clock.Clock->Advance(pb::Seconds(29));
  EXPECT_EQ(Batch(json::array({Won("0", 1000)}))["Balance"]["Coins"], 400 + 1000);
  _clock.Clock->Advance(pb::Seconds(1));
  EXPECT_EQ(Batch(json::array({Won("1", 1000)}))["Balance"]["Coins"], 400 + 2000);

  // A level end opens the next level's pick-ups.
  EXPECT_EQ(Batch(Repeated(3, Command(T::COLLECT_MATERIAL, "BOOTS", 30)))["Materials"]["BootsMaterials"],
            120);
}

// The time of the last level end and the materials picked up since then have to be stored with the
// player. If the module kept them in memory alone, the reopened one would grant 20 coins and 70
// materials here.
TEST_F(CommandLimitsTest, TheBoundsSurviveARestartOfTheModule) {
  SignUp();
  Batch(json::array({Won("0", 10), Command(T::COLLECT_MATERIAL, "GLOVES", 25),
                     Command(T::COLLECT_MATERIAL, "GLOVES", 25)}));
  Open(test::TestRules());
  // No time has passed, so the second level end is refused and the coins stay at 10. The level
  // therefore still has 25 + 25 = 50 of its 60 materials used, and another 20 would exceed the
  // bound; the pick-up is refused whole, not cut down to 10.
  json profile = Batch(json::array({Won("1", 10), Command(T::COLLECT_MATERIAL, "GLOVES", 20)}));
  EXPECT_EQ(profile["Balance"]["Coins"], 10);
  EXPECT_EQ(profile["Materials"]["GlovesMaterials"], 50);
}

// One gated command, tried by the same player first at LockedLevel and then at OpenLevel. Setup
// may be null. Its flag tells which of the two passes is running, for cases where something other
// than the level decides.
struct GateCase {
  const char* Name;
  int64_t LockedLevel;  // a player level below the unlock level
  int64_t OpenLevel;    // the unlock level
  std::function<void(PlayerDataDTO&, bool open)> Setup;
  std::function<json(int64_t level)> Make;  // the command, at the player level
};

class CommandGateTest : public CommandLimitsTest, public ::testing::WithParamInterface<GateCase> {};

// Runs the command twice, locked and then open. The open pass is the control: it proves that the
// command would have worked but for the gate, so an unchanged profile in the locked pass cannot
// come from a malformed command.
TEST_P(CommandGateTest, BelowItsUnlockLevelAGatedCommandChangesNothing) {
  const GateCase& c = GetParam();
  CloudRules rules = test::TestRules();
  rules.Locking.ShopUnlockLevel = 6;
  rules.Locking.DailyShopHiddenUntilLevel = 7;
  rules.Locking.BattlePassUnlockLevel = 7;
  rules.Locking.ChestDropUnlockLevel = 5;
  rules.Config.TasksUnlockLevel = 7;
  // The module is reopened with the gates before the sign-up, so the player is created under the
  // same rules that later judge the commands.
  Open(std::move(rules));
  SignUp();
  for (bool open : {false, true}) {
    const int64_t level = open ? c.OpenLevel : c.LockedLevel;
    Change([&](PlayerDataDTO& p) {
      p.Level = level;
      // Plenty of coins, so that a price cannot be the reason for a refusal.
      p.Balance->Coins = 10000;
      // 40 cores lie between tier 1 at 30 and tier 2 at 60, which makes tier 2 the next one that
      // UNLOCK_TIER can buy.
      p.Balance->PowerCores = 40;
      // The types of the daily deals are drawn at random. Fixing the first, which is free, lets
      // the table name "ARMOR" in advance.
      p.DailyShop->Items.at(0)->Type = "ARMOR";
      // A completed task can be claimed, so for CLAIM_TASK only the unlock level is left to refuse
      // it.
      for (auto& task : p.Tasks->Items) task->Count = task->Goal;
      if (c.Setup) c.Setup(p, open);
    });
    // The baseline is read through an empty batch after the setup, so both profiles come out of
    // the same path. The manual clock does not move in between, so remaining times cannot make
    // them differ.
    json before = Batch(json::array());
    json after = Batch(json::array({c.Make(level)}));
    if (open)
      EXPECT_NE(after, before) << "at the unlock level";
    else
      EXPECT_EQ(after, before) << "below the unlock level";
  }
}

// Adapts a command that does not depend on the player's level to GateCase::Make. The lambda holds
// its own copy, so the command outlives the argument.
std::function<json(int64_t)> Fixed(json command) {
  return [command](int64_t) { return command; };
}

// Wins the level the player stands at, since a level not yet reached would be refused for another
// reason. The 10 coins expose a partial grant: a locked chest or core must refuse the whole level
// end, loot included.
std::function<json(int64_t)> WonHere(int cores, bool chest) {
  return [=](int64_t level) { return Won(std::to_string(level), 10, cores, chest); };
}

// In most rows the levels are the last locked one and the unlock level itself, to catch an
// off-by-one. The row with a held chest uses level 5 twice, because there the chest in hand
// refuses the drop, not the level. TrackBonus raises the cores to 90, as the shared 40 would not
// reach the last tier at 60. The last argument turns Name into the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Gates, CommandGateTest,
    ::testing::Values(
        GateCase{"ShopCoinPriced", 5, 6, nullptr, Fixed(Command(T::CLAIM, "parts_small", 1))},
        GateCase{"ShopRewarded", 5, 6, nullptr, Fixed(Command(T::CLAIM, "coins_ad", 1, 0, 0, true))},
        GateCase{"DailyDeal", 6, 7, nullptr, Fixed(Command(T::CLAIM_DAILY, "ARMOR"))},
        GateCase{"DailyAdOffer", 6, 7, nullptr, Fixed(Command(T::CLAIM_AD, "", 0))},
        GateCase{"DailyReroll", 6, 7, nullptr, Fixed(Command(T::ROTATE_DAILY_SHOP))},
        GateCase{"TrackUnlockTier", 6, 7, nullptr, Fixed(Command(T::UNLOCK_TIER, "", 2))},
        GateCase{"TrackClaimTier", 6, 7, nullptr, Fixed(Command(T::CLAIM_TIER, "", 0))},
        GateCase{"TrackBonus", 6, 7, [](PlayerDataDTO& p, bool) { p.Balance->PowerCores = 90; },
                 Fixed(Command(T::CLAIM_BONUS))},
        GateCase{"LevelPowerCores", 6, 7, nullptr, WonHere(3, false)},
        // Stage 3 is hard and stage 5 a boss fight: both drop chests once chests are open.
        GateCase{"ChestDropBelowItsLevel", 3, 5, nullptr, WonHere(0, true)},
        GateCase{"ChestDropAtItsLevelWithAChestHeld", 5, 5,
                 [](PlayerDataDTO& p, bool open) { p.Chests = open ? 0 : 1; }, WonHere(0, true)},
        GateCase{"DailyTaskClaim", 6, 7, nullptr, Fixed(Command(T::CLAIM_TASK, "play"))}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.Name); });

// The last option is the number of sign-ups one address gets per minute, here 3. The fourth is
// refused with 429, while another address and a call without an address are unaffected.
TEST_F(CommandLimitsTest, SignUpsAreBoundedPerAddressAndMinute) {
  // This uses a database file of its own because the fixture's module is still open while the new
  // one is being built.
  _module = std::make_unique<CloudModule>(CloudModule::Options{_dir / "limits.db", "planetbot", 1, 3},
                                          test::TestRules());
  pb::LogCapture log;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(_module->SignInAnonymous(std::nullopt, "10.0.0.1").Status, 200);
  CloudResponse refused = _module->SignInAnonymous(std::nullopt, "10.0.0.1");
  EXPECT_EQ(refused.Status, 429);
  EXPECT_TRUE(refused.Body.contains("error"));
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "Refused a sign-up from 10.0.0.1"));
  // Signing in through a request body draws on the same count, so it is no way round the limit.
  EXPECT_EQ(_module->SignInBody("{}", "10.0.0.1").Status, 429);
  EXPECT_EQ(_module->SignInAnonymous(std::nullopt, "10.0.0.2").Status, 200) << "another address";
  EXPECT_EQ(_module->SignInAnonymous(std::nullopt).Status, 200) << "the game's own module has no address";
  _clock.Clock->Advance(pb::Seconds(60));
  EXPECT_EQ(_module->SignInAnonymous(std::nullopt, "10.0.0.1").Status, 200) << "a new minute";
}

// With a limit of 1, the first call uses up the minute's only sign-up. The five that follow carry
// its session token and succeed, so a returning player must be recognised before the limit is
// checked.
TEST_F(CommandLimitsTest, SigningInAgainIsNotASignUp) {
  _module = std::make_unique<CloudModule>(CloudModule::Options{_dir / "limits.db", "planetbot", 1, 1},
                                          test::TestRules());
  CloudResponse first = _module->SignInAnonymous(std::nullopt, "10.0.0.1");
  ASSERT_EQ(first.Status, 200);
  std::string token = first.Body["sessionToken"];
  for (int i = 0; i < 5; ++i) EXPECT_EQ(_module->SignInAnonymous(token, "10.0.0.1").Status, 200);
}

}  // namespace
}  // namespace planetbot::cloud
