// A batch applies exactly once however often it is sent: the module keeps, per player and
// client id, the highest command id it has seen, in the same transaction as the profile.

#include <gtest/gtest.h>

#include "CloudTestSupport.h"
#include "cloud/CloudModule.h"
#include "platform/core/Log.h"

namespace planetbot::cloud {
namespace {

using T = BatchCommandType;
using nlohmann::json;
using test::Command;

const std::string ClientA(32, 'a');
const std::string ClientB = "0123456789abcdef0123456789abcdef";

/// A command as the client's queue sends it: with its queue id.
json Numbered(int64_t seq, json command) {
  command["Seq"] = seq;
  return command;
}

int TaskCount(const json& profile, const std::string& id) {
  for (const auto& task : profile["Tasks"]["Items"])
    if (task["Id"] == id) return task["Count"];
  return -1;
}

class ExactlyOnceTest : public ::testing::Test {
 protected:
  ExactlyOnceTest() { Open(); }

  void Open() {
    _module.reset();
    _module = std::make_unique<CloudModule>(CloudModule::Options{_dir / "cloud.db", "planetbot", 42},
                                            test::TestRules());
  }

  std::string SignUp() {
    CloudResponse answer = _module->SignInAnonymous(std::nullopt);
    EXPECT_EQ(answer.Status, 200);
    return answer.Body["sessionToken"].get<std::string>();
  }

  json Send(const std::string& token, const std::optional<std::string>& client, json commands) {
    json body{{"commands", std::move(commands)}};
    if (client) body["clientId"] = *client;
    CloudResponse answer = _module->ProcessBatchBody(token, body.dump());
    EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    return answer.Body;
  }

  /// What a player does after the tutorial: the tech parts of an ad, an upgrade paid with
  /// them and the won level, each touching currencies, the level and task counters.
  static json FirstCommands() {
    return json::array({Numbered(0, Command(T::CLAIM_AD, "", 1)), Numbered(1, Command(T::UPGRADE, "BLASTER")),
                        Numbered(2, Command(T::VICTORY, "0", 500, 100, 0, false, TaskProgressDTO{5, 2, 1})),
                        Numbered(3, Command(T::COLLECT_MATERIAL, "ARMOR", 4))});
  }

  test::TempDir _dir;
  test::ClockScope _clock;
  std::unique_ptr<CloudModule> _module;
};

TEST_F(ExactlyOnceTest, ABatchSentAgainAfterALostAnswerAppliesOnce) {
  std::string token = SignUp();
  json first = Send(token, ClientA, FirstCommands());
  EXPECT_EQ(first["Level"], 1);
  EXPECT_EQ(first["Balance"]["Coins"], 500);
  EXPECT_EQ(first["Balance"]["Parts"], 250 - 200 + 100);
  EXPECT_EQ(first["Inventory"][1]["Level"], 2);
  EXPECT_EQ(first["Materials"]["ArmorMaterials"], 4);
  EXPECT_EQ(TaskCount(first, "upgrade"), 1);
  EXPECT_EQ(TaskCount(first, "play"), 1);
  EXPECT_EQ(TaskCount(first, "kill"), 5);
  EXPECT_EQ(TaskCount(first, "claimdaily"), 1);

  // The answer was lost; the client sends the same batch again, later, and then once more
  // with commands added in between.
  pb::LogCapture log;
  _clock.Clock->Advance(pb::Seconds(60));
  json again = Send(token, ClientA, FirstCommands());
  EXPECT_EQ(again.dump(), Send(token, ClientA, json::array()).dump());
  EXPECT_EQ(again["Balance"], first["Balance"]);
  EXPECT_EQ(again["Level"], first["Level"]);
  EXPECT_EQ(again["Inventory"], first["Inventory"]);
  EXPECT_EQ(again["Materials"], first["Materials"]);
  EXPECT_EQ(again["Tasks"]["Items"], first["Tasks"]["Items"]);
  EXPECT_FALSE(log.Contains("Skipped command")) << "a resend is not an invalid command";

  json more = FirstCommands();
  more.push_back(Numbered(4, Command(T::COLLECT_MATERIAL, "BOOTS", 3)));
  more.push_back(Numbered(5, Command(T::UPGRADE, "BLASTER")));  // 50 parts: refused
  json third = Send(token, ClientA, more);
  EXPECT_EQ(third["Balance"], first["Balance"]);
  EXPECT_EQ(third["Materials"]["ArmorMaterials"], 4);
  EXPECT_EQ(third["Materials"]["BootsMaterials"], 3);
  EXPECT_EQ(third["Inventory"][1]["Level"], 2);
}

TEST_F(ExactlyOnceTest, ACommandRefusedOnceStaysRefusedWhenSentAgain) {
  std::string token = SignUp();
  // Without parts the upgrade is refused; once the parts are in, its resend must not pass.
  Send(token, ClientA, json::array({Numbered(0, Command(T::UPGRADE, "BLASTER"))}));
  json after = Send(
      token, ClientA,
      json::array({Numbered(0, Command(T::UPGRADE, "BLASTER")), Numbered(1, Command(T::CLAIM_AD, "", 1))}));
  EXPECT_EQ(after["Inventory"][1]["Level"], 1);
  EXPECT_EQ(after["Balance"]["Parts"], 250);
  // Ids out of order: one not above the highest seen is a resend.
  json late = Send(token, ClientA,
                   json::array({Numbered(7, Command(T::COLLECT_MATERIAL, "HELMET", 2)),
                                Numbered(6, Command(T::COLLECT_MATERIAL, "HELMET", 5))}));
  EXPECT_EQ(late["Materials"]["HelmetMaterials"], 2);
}

TEST_F(ExactlyOnceTest, TwoClientsOfOnePlayerInterleave) {
  std::string token = SignUp();
  // Each process numbers from 0; the ids mean something only with their client id.
  Send(token, ClientA,
       json::array({Numbered(0, Command(T::COLLECT_MATERIAL, "ARMOR", 1)),
                    Numbered(1, Command(T::COLLECT_MATERIAL, "ARMOR", 2))}));
  Send(token, ClientB, json::array({Numbered(0, Command(T::COLLECT_MATERIAL, "BOOTS", 4))}));
  Send(token, ClientA,
       json::array({Numbered(0, Command(T::COLLECT_MATERIAL, "ARMOR", 1)),
                    Numbered(1, Command(T::COLLECT_MATERIAL, "ARMOR", 2)),
                    Numbered(2, Command(T::COLLECT_MATERIAL, "GLOVES", 8))}));
  json last = Send(token, ClientB,
                   json::array({Numbered(0, Command(T::COLLECT_MATERIAL, "BOOTS", 4)),
                                Numbered(1, Command(T::COLLECT_MATERIAL, "BOOTS", 16))}));
  EXPECT_EQ(last["Materials"]["ArmorMaterials"], 3);
  EXPECT_EQ(last["Materials"]["GlovesMaterials"], 8);
  EXPECT_EQ(last["Materials"]["BootsMaterials"], 20);
}

TEST_F(ExactlyOnceTest, AnotherPlayersClientIdChangesNothingForThatPlayer) {
  std::string victim = SignUp();
  std::string other = SignUp();
  Send(victim, ClientA, json::array({Numbered(0, Command(T::COLLECT_MATERIAL, "ARMOR", 1))}));
  // Another player sends under the victim's client id with an id far above the victim's.
  json forged =
      Send(other, ClientA, json::array({Numbered(1000000, Command(T::COLLECT_MATERIAL, "ARMOR", 9))}));
  EXPECT_EQ(forged["Materials"]["ArmorMaterials"], 9);
  json victimAfter = Send(victim, ClientA,
                          json::array({Numbered(0, Command(T::COLLECT_MATERIAL, "ARMOR", 1)),
                                       Numbered(1, Command(T::COLLECT_MATERIAL, "ARMOR", 5))}));
  EXPECT_EQ(victimAfter["Materials"]["ArmorMaterials"], 6);
}

TEST_F(ExactlyOnceTest, OldFormBatchesApplyAsBefore) {
  std::string token = SignUp();
  json command = Command(T::COLLECT_MATERIAL, "JETPACK", 5);
  Send(token, std::nullopt, json::array({command}));
  EXPECT_EQ(Send(token, std::nullopt, json::array({command}))["Materials"]["JetpackMaterials"], 10);
  // Under a client id, a command without an id is applied each time too.
  EXPECT_EQ(Send(token, ClientA, json::array({command}))["Materials"]["JetpackMaterials"], 15);
  // The ids mean nothing without a client id.
  json numbered = Numbered(0, command);
  Send(token, std::nullopt, json::array({numbered}));
  EXPECT_EQ(Send(token, std::nullopt, json::array({numbered}))["Materials"]["JetpackMaterials"], 25);
}

TEST_F(ExactlyOnceTest, MalformedClientIdsAreRefusedAndMalformedCommandIdsSkipped) {
  std::string token = SignUp();
  for (const char* client : {R"("")", R"("xyz")", R"(12)", R"("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")",
                             R"("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")"}) {
    std::string body = std::string(R"({"clientId": )") + client + R"(, "commands": []})";
    EXPECT_EQ(_module->ProcessBatchBody(token, body).Status, 400) << client;
  }
  pb::LogCapture log;
  json commands = json::array();
  for (json seq : {json(-1), json("3"), json(1.5), json(true)}) {
    json c = Command(T::COLLECT_MATERIAL, "ARMOR", 1);
    c["Seq"] = seq;
    commands.push_back(c);
  }
  commands.push_back(Numbered(4, Command(T::COLLECT_MATERIAL, "ARMOR", 2)));
  EXPECT_EQ(Send(token, ClientA, commands)["Materials"]["ArmorMaterials"], 2);
  EXPECT_EQ(log.Count("must be a whole number from 0"), 4);
}

TEST_F(ExactlyOnceTest, TheLastSixteenClientIdsOfAPlayerAreKept) {
  std::string token = SignUp();
  auto client = [](int i) {
    char id[33];
    std::snprintf(id, sizeof id, "%032x", i);
    return std::string(id);
  };
  json command = Numbered(0, Command(T::COLLECT_MATERIAL, "KNEE_PADS", 1));
  for (int i = 0; i <= 16; ++i) Send(token, client(i), json::array({command}));
  // Client 0 was used longest ago and is forgotten; the other sixteen still know their ids.
  for (int i = 16; i >= 1; --i) Send(token, client(i), json::array({command}));
  EXPECT_EQ(Send(token, client(0), json::array({command}))["Materials"]["KneePadsMaterials"], 18);
  CloudResponse signIn = _module->SignInAnonymous(token);
  auto record = _module->Store().Load(signIn.Body["playerId"]);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Clients.size(), PlayerRecord::MaxClients);
  EXPECT_EQ(record->Clients.front().ClientId, client(0));
}

TEST_F(ExactlyOnceTest, TheMarkSurvivesARestartOfTheModule) {
  std::string token = SignUp();
  Send(token, ClientA, FirstCommands());
  Open();
  json again = Send(token, ClientA, FirstCommands());
  EXPECT_EQ(again["Balance"]["Coins"], 500);
  EXPECT_EQ(again["Materials"]["ArmorMaterials"], 4);
}

TEST_F(ExactlyOnceTest, AFailedCommitKeepsNoMark) {
  std::string token = SignUp();
  _module->Store().SetBeforeCommit([] { throw std::runtime_error("disk full"); });
  EXPECT_EQ(
      _module->ProcessBatchBody(token, json{{"clientId", ClientA}, {"commands", FirstCommands()}}.dump())
          .Status,
      500);
  _module->Store().SetBeforeCommit(nullptr);
  EXPECT_EQ(Send(token, ClientA, FirstCommands())["Balance"]["Coins"], 500);
}

}  // namespace
}  // namespace planetbot::cloud
