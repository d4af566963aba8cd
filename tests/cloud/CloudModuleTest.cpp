/*
 * Runs the cloud module in process against a real database file and checks what a client would get
 * back and what stays stored. Most tests sign up, send batches of commands with the token they
 * got, and then send an empty batch, which changes nothing the tests check and returns the stored
 * profile. Opening the module again on the same file stands for a server restart, while forked
 * children stand for a crash and for a second server. The last two tests leave the store out and
 * check the shipped rules and product table directly.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "CloudTestSupport.h"
#include "cloud/CloudModule.h"
#include "cloud/CommandProcessor.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "rules/products/VirtualProduct.h"
#include "rules/profile/ProfileJson.h"

namespace planetbot::cloud {
namespace {

using T = BatchCommandType;
using nlohmann::json;
using test::Command;

class CloudModuleTest : public ::testing::Test {
 protected:
  CloudModuleTest() { Open(); }

  // Also called in the middle of a test, to restart on the same file or to switch rules. The reset
  // has to come first: make_unique would otherwise build the new module while the old one still
  // held the database open.
  void Open(CloudRules rules = test::TestRules()) {
    _module.reset();
    _module = std::make_unique<CloudModule>(CloudModule::Options{_dir / "cloud.db", "planetbot", 42},
                                            std::move(rules));
  }

  // Uses EXPECT because the ASSERT macros return without a value and do not compile in a function
  // that returns one.
  std::string SignUp() {
    CloudResponse answer = _module->SignInAnonymous(std::nullopt);
    EXPECT_EQ(answer.Status, 200);
    return answer.Body["sessionToken"].get<std::string>();
  }

  // Insists on status 200, so tests that await a refusal call ProcessBatch directly. A skipped
  // command does not change the status; only the returned profile and the log show it.
  json Batch(const std::string& token, json commands) {
    CloudResponse answer = _module->ProcessBatch(token, commands);
    EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    return answer.Body;
  }

  // Members are destroyed in reverse order, so the module closes its database before the clock
  // goes and the directory is given up.
  test::TempDir _dir;
  test::ClockScope _clock;
  std::unique_ptr<CloudModule> _module;
};

TEST_F(CloudModuleTest, SignUpGivesANewPlayerAndATokenThatSignsItInAgain) {
  CloudResponse first = _module->SignInAnonymous(std::nullopt);
  ASSERT_EQ(first.Status, 200);
  std::string token = first.Body["sessionToken"];
  EXPECT_EQ(token.size(), 64u);
  CloudResponse again = _module->SignInAnonymous(token);
  ASSERT_EQ(again.Status, 200);
  EXPECT_EQ(again.Body["playerId"], first.Body["playerId"]);
  CloudResponse other = _module->SignInAnonymous(std::nullopt);
  EXPECT_NE(other.Body["playerId"], first.Body["playerId"]);
  EXPECT_NE(other.Body["sessionToken"], first.Body["sessionToken"]);
}

TEST_F(CloudModuleTest, UnknownOrMalformedTokensAreRefused) {
  std::string token = SignUp();
  std::string unknown(64, 'a');
  std::string upper = token;
  for (char& ch : upper) ch = static_cast<char>(toupper(ch));
  // An empty token is not the same as std::nullopt: the first is a bad token and gets 401, the
  // second asks for a new player.
  for (const std::string& bad :
       {unknown, token.substr(1), token + "0", std::string(), upper, std::string("' OR 1=1 --")}) {
    EXPECT_EQ(_module->SignInAnonymous(bad).Status, 401) << bad;
    EXPECT_EQ(_module->ProcessBatch(bad, json::array()).Status, 401) << bad;
  }
}

TEST_F(CloudModuleTest, OnlyAHashOfTheTokenIsStored) {
  std::string token = SignUp();
  _module.reset();  // closes the database, folding the log into the file
  std::string bytes;
  // Reads whatever files are in the directory, so a side file left next to the database is
  // searched too.
  for (const auto& entry : std::filesystem::directory_iterator(_dir.Path())) {
    std::ifstream in(entry.path(), std::ios::binary);
    bytes.append(std::istreambuf_iterator<char>(in), {});
  }
  // Without this check, a scan that read nothing would pass the search below.
  EXPECT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find(token), std::string::npos);
  // Signing in again shows that the store still recognises the token, although its text is nowhere
  // in the files.
  Open();
  EXPECT_EQ(_module->SignInAnonymous(token).Status, 200);
}

TEST_F(CloudModuleTest, EmptyBatchFetchesTheWholeNewProfile) {
  json profile = Batch(SignUp(), json::array());
  auto decoded = ProfileJson::DecodeProfile(profile);  // every record and list present
  EXPECT_EQ(decoded->Level, 0);
  EXPECT_EQ(decoded->Inventory.size(), 8u);
  EXPECT_EQ(decoded->DailyShop->Items.size(), 3u);
  EXPECT_FALSE(decoded->Tasks->Items.empty());
}

TEST_F(CloudModuleTest, ABadCommandInTheMiddleIsSkippedAndTheOthersApply) {
  std::string token = SignUp();
  pb::LogCapture log;
  // Positions count from zero: commands 0 and 3 apply and give 3 + 4 = 7 armor materials, while 1
  // and 2 are skipped and named in the log by those positions.
  json commands =
      json::array({Command(T::COLLECT_MATERIAL, "ARMOR", 3), Command(T::SKIP_AD),  // no token held
                   json{{"Type", "UPGRADE"}},                                      // not a command
                   Command(T::COLLECT_MATERIAL, "ARMOR", 4)});
  json profile = Batch(token, commands);
  EXPECT_EQ(profile["Materials"]["ArmorMaterials"], 7);
  EXPECT_EQ(profile["Balance"]["SkipAds"], 0);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "Skipped command 1 (SKIP_AD"));
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "Skipped command 2"));
  EXPECT_FALSE(log.Contains(token));
}

TEST_F(CloudModuleTest, AFloodOfBadCommandsIsLoggedInBrief) {
  std::string token = SignUp();
  pb::LogCapture log;
  json commands = json::array();
  for (int i = 0; i < 1000; ++i) commands.push_back(i);
  Batch(token, commands);
  // The summary line reads "Skipped 980 more", which this search text does not match, so the count
  // covers just the 20 detailed lines: 20 + 980 = 1000.
  EXPECT_EQ(log.Count("Skipped command"), 20);
  EXPECT_TRUE(log.Contains("Skipped 980 more commands of player"));
}

TEST_F(CloudModuleTest, TheAnswerCorrectsTheClientsOptimisticState) {
  std::string token = SignUp();
  // A client that thinks it can afford a rank-up gets the untouched profile back.
  json profile = Batch(token, json::array({Command(T::RANK_UP, "BLASTER")}));
  EXPECT_EQ(profile["Inventory"][1]["Rank"], 1);
  EXPECT_EQ(profile["Materials"]["BlasterMaterials"], 0);
}

TEST_F(CloudModuleTest, TimeFieldsCountFromTheAnswerAndPeriodsRollOver) {
  std::string token = SignUp();
  json first = Batch(token, json::array({Command(T::CLAIM_AD, "", 0)}));
  EXPECT_EQ(first["DailyShop"]["SecondsToRotate"], 86400);
  EXPECT_TRUE(first["DailyShop"]["Coins"]["Claimed"]);
  _clock.Clock->Advance(pb::Seconds(3600));
  json later = Batch(token, json::array());
  EXPECT_EQ(later["DailyShop"]["SecondsToRotate"], 86400 - 3600);
  EXPECT_EQ(later["Tasks"]["SecondsToExpire"], 86400 - 3600);
  EXPECT_EQ(later["StarterPack"]["SecondsToExpire"], 259200 - 3600);
  // The clock now stands 90000 seconds after sign-up, 3600 into the second day. The countdown is
  // 82800 again because periods run on from the first one and do not restart at the fetch.
  _clock.Clock->Advance(pb::Seconds(86400));
  json next = Batch(token, json::array());
  EXPECT_FALSE(next["DailyShop"]["Coins"]["Claimed"]) << "a new period renews the ad offers";
  EXPECT_EQ(next["DailyShop"]["SecondsToRotate"], 86400 - 3600);
  // At 349200 seconds the 259200 of the starter pack are over, and the remaining time stops at
  // zero instead of going negative.
  _clock.Clock->Advance(pb::Seconds(3 * 86400));
  json expired = Batch(token, json::array());
  EXPECT_FALSE(expired["StarterPack"]["Available"]);
  EXPECT_EQ(expired["StarterPack"]["SecondsToExpire"], 0);
}

TEST_F(CloudModuleTest, TheProfileSurvivesReopeningTheStore) {
  std::string token = SignUp();
  Batch(token, json::array({Command(T::COLLECT_MATERIAL, "BOOTS", 9)}));
  Open();
  EXPECT_EQ(Batch(token, json::array())["Materials"]["BootsMaterials"], 9);
}

TEST_F(CloudModuleTest, AProcessKilledInsideABatchLeavesTheStoreAsBefore) {
  std::string token = SignUp();
  json before = Batch(token, json::array({Command(T::COLLECT_MATERIAL, "BOOTS", 9)}));
  // Closed before the fork, so that the child does not inherit an open store and the file has a
  // single user while the child runs.
  _module.reset();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child applies a batch and dies just before its commit, as a crash would.
    CloudModule module({_dir / "cloud.db", "planetbot", 1}, test::TestRules());
    // Status 7 means the hook was reached; the 1 below means the batch returned without it. _exit
    // skips destructors and exit handlers, so nothing gets a chance to tidy up the store.
    module.Store().SetBeforeCommit([] { _exit(7); });
    module.ProcessBatch(token, json::array({Command(T::COLLECT_MATERIAL, "BOOTS", 20),
                                            Command(T::COLLECT_MATERIAL, "ARMOR", 20)}));
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 7) << "the child did not reach the commit";
  Open();
  json after = Batch(token, json::array());
  // Boots must still be 9, not 29, and the armor from the same batch must be missing too.
  EXPECT_EQ(after["Materials"], before["Materials"]);
}

TEST_F(CloudModuleTest, AFailedBatchStoresNothing) {
  std::string token = SignUp();
  _module->Store().SetBeforeCommit([] { throw std::runtime_error("disk full"); });
  EXPECT_EQ(_module->ProcessBatch(token, json::array({Command(T::COLLECT_MATERIAL, "BOOTS", 20)})).Status,
            500);
  // The hook would otherwise be able to fail the next batch as well, the one that reads the
  // result.
  _module->Store().SetBeforeCommit(nullptr);
  EXPECT_EQ(Batch(token, json::array())["Materials"]["BootsMaterials"], 0);
}

TEST_F(CloudModuleTest, ConcurrentBatchesOfOnePlayerLoseNoUpdate) {
  // The totals below are exact only if no pickup is refused for exceeding a limit.
  Open(test::RulesWithoutPickupBound());
  std::string token = SignUp();
  constexpr int Threads = 8, Batches = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < Threads; ++t)
    threads.emplace_back([&] {
      for (int b = 0; b < Batches; ++b)
        _module->ProcessBatch(token, json::array({Command(T::COLLECT_MATERIAL, "GLOVES", 1),
                                                  Command(T::COLLECT_MATERIAL, "HELMET", 2)}));
    });
  for (auto& thread : threads) thread.join();
  json profile = Batch(token, json::array());
  // The threads ignore their answers; a lost or failed batch shows up here as a total below 200
  // gloves or 400 helmets.
  EXPECT_EQ(profile["Materials"]["GlovesMaterials"], Threads * Batches);
  EXPECT_EQ(profile["Materials"]["HelmetMaterials"], 2 * Threads * Batches);
}

TEST_F(CloudModuleTest, TwoProcessesOnOneDatabaseLoseNoUpdate) {
  Open(test::RulesWithoutPickupBound());
  std::string token = SignUp();
  constexpr int Batches = 40;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child works through a module of its own and reports by exit status, since a failed
    // expectation in it would not reach the parent's test run. Leaving by _exit keeps it from
    // destroying its copy of the fixture.
    CloudModule module({_dir / "cloud.db", "planetbot", 2}, test::RulesWithoutPickupBound());
    for (int b = 0; b < Batches; ++b)
      if (module.ProcessBatch(token, json::array({Command(T::COLLECT_MATERIAL, "KNEE_PADS", 1)})).Status !=
          200)
        _exit(1);
    _exit(0);
  }
  for (int b = 0; b < Batches; ++b)
    _module->ProcessBatch(token, json::array({Command(T::COLLECT_MATERIAL, "KNEE_PADS", 1)}));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // 40 batches from either process must add up to 80.
  EXPECT_EQ(Batch(token, json::array())["Materials"]["KneePadsMaterials"], 2 * Batches);
}

TEST_F(CloudModuleTest, BatchBodiesThatAreNotAListOfCommandsAreRefused) {
  std::string token = SignUp();
  // A bare list is refused as well: the body must be an object whose "commands" is a list.
  // Unusable entries inside such a list are skipped, not answered with 400.
  for (const char* body : {"", "not json", "[]", "{}", R"({"commands": {}})", R"({"commands": "x"})",
                           R"({"commands": null})", R"({"commands": [)"})
    EXPECT_EQ(_module->ProcessBatchBody(token, body).Status, 400) << body;
  EXPECT_EQ(_module->ProcessBatchBody(token, R"({"commands": []})").Status, 200);
  EXPECT_EQ(_module->ProcessBatchBody("", R"({"commands": []})").Status, 401);
}

TEST(CloudRulesContent, TheShippedRulesLoadAndPriceTheCampaign) {
  CloudRules rules = CloudRules::Load();
  EXPECT_GT(rules.MaxPlayerLevel(), 0);
  EXPECT_GE(rules.MaxTier(), 0);
  EXPECT_EQ(rules.Config.DailyDeals.size(), 3u);
  EXPECT_FALSE(rules.Config.Products.empty());
  for (const auto& tier : rules.Tiers)
    for (const auto* row : {&tier.Free, &tier.Premium})
      for (const auto& reward : *row) {
        // An enum can hold a number that none of its names stands for, so the range is checked on
        // the integer.
        const int type = static_cast<int>(reward.Type);
        EXPECT_TRUE(type >= 0 && type <= 3);
        if (reward.Type == BattlePassRewardType::Materials) {
          EXPECT_TRUE(GearTypeKeys::IsKey(reward.MaterialType)) << reward.MaterialType;
        }
      }
  for (const auto& product : rules.Config.Products) EXPECT_TRUE(product.CoinPriced || product.AdRewarded);
}

// The products come from the one table the shop's cards read. No screen claims one of them for
// an ad, and an ad-rewarded claim would grant the product for nothing: the shipped table
// offers none for an ad, and such a claim is refused without a trace, while the same claim
// for coins costs and grants what the table says.
TEST(CloudRulesContent, TheShippedProductsAreTheSharedTableAndNoneIsGrantedForAnAd) {
  CloudRules rules = CloudRules::Load();
  const auto table = pb::Assets::Load<VirtualProductsConfig>("Config/VirtualProducts");
  ASSERT_EQ(rules.Config.Products.size(), table->Products.size());
  CommandProcessor processor(rules);
  std::mt19937_64 rng(1);
  for (const auto& product : table->Products) {
    SCOPED_TRACE(product.VirtualProductId);
    EXPECT_FALSE(product.AdRewarded);
    // A fresh player for each product keeps one purchase from affecting the sums of the next.
    PlayerRecord record = processor.NewPlayer("p1", 1000, rng);
    PlayerDataDTO& p = *record.Profile;
    // Level and coins are set high enough for the coin claim below to succeed, so the ad flag is
    // the only difference between the refused claim and the accepted one.
    p.Level = 10;
    p.Balance->Coins = 10'000;
    BatchCommandDTO claim;
    claim.Type = BatchCommandType::CLAIM;
    claim.Id = product.VirtualProductId;
    claim.Param1 = product.Quantity;
    claim.Flag = true;
    const nlohmann::json before = ProfileJson::EncodeProfile(p);
    CommandProcessor::BatchState batch;
    // Apply returns an empty string when the command was applied and a reason when it was refused.
    EXPECT_NE(processor.Apply(record, claim, batch, rng), "");
    EXPECT_EQ(ProfileJson::EncodeProfile(p), before);
    claim.Flag = false;
    ASSERT_EQ(processor.Apply(record, claim, batch, rng), "");
    EXPECT_EQ(p.Balance->Coins, 10'000 - product.Cost);
    // Compares with the granted amount alone, which relies on a new player starting without parts.
    EXPECT_EQ(p.Balance->Parts, product.Parts);
  }
}

}  // namespace
}  // namespace planetbot::cloud
