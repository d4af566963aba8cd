#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "backend/commands/PlayerCommandStack.h"
#include "backend/profile/PlayerStateManager.h"
#include "backend/sync/PlayerCommandBatch.h"
#include "backend/sync/PlayerCommandBatchAutoRetry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/ScriptedCloudFunctionService.h"
#include "platform/services/ScriptedCloudServices.h"
#include "platform/services/ScriptedGamesService.h"
#include "platform/services/ScriptedPlayerAuthentication.h"
#include "rules/profile/ProfileJson.h"

namespace planetbot::test {

/// An engine with a synchroniser over scripted services: a cloud that answers only when told,
/// a sign-in that succeeds unless told otherwise, a games service whose login is cancelled (as
/// on this platform) and a network switch. Frames are 0.1 s of game time.
class SyncTest : public ::testing::Test {
 protected:
  static constexpr float Dt = 0.1f;

  void SetUp() override {
    // The tests read the log through the capture; the console only needs what went wrong.
    savedConsoleLevel = pb::Log::ConsoleLevel();
    pb::Log::SetConsoleLevel(pb::LogLevel::Error);
    stack.Remove(stack.Count());
    services = std::make_shared<pb::ScriptedCloudServices>();
    auth = std::make_shared<pb::ScriptedPlayerAuthentication>();
    games = std::make_shared<pb::ScriptedGamesService>();
    games->Status = pb::GamesServiceStatus::Canceled;
    cloud = std::make_shared<pb::ScriptedCloudFunctionService>();
    network = std::make_shared<pb::ScriptedNetworkReachability>();
    analytics = std::make_shared<pb::RecordingAnalyticsService>();
    pb::CloudServices::Set(services);
    pb::PlayerAuthentication::Set(auth);
    pb::GamesService::Set(games);
    pb::CloudFunctions::Set(cloud);
    pb::NetworkReachability::Set(network);
    pb::Analytics::Set(analytics);
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Test");
    updatesListener = PlayerStateManager::OnDataUpdated.Subscribe([this] { ++updates; });
  }

  void TearDown() override {
    engine.reset();
    pb::CloudServices::Set(nullptr);
    pb::PlayerAuthentication::Set(nullptr);
    pb::GamesService::Set(nullptr);
    pb::CloudFunctions::Set(nullptr);
    pb::NetworkReachability::Set(nullptr);
    pb::Analytics::Set(nullptr);
    stack.Remove(stack.Count());
    pb::Log::SetConsoleLevel(savedConsoleLevel);
  }

  /// Creates the synchroniser (and the retry component) and runs the first frame, in which the
  /// first batch goes out.
  PlayerCommandBatch& Start(bool withAutoRetry = false) {
    batch = engine->CreateGameObject("Batch")->AddComponent<PlayerCommandBatch>();
    if (withAutoRetry) engine->CreateGameObject("Retry")->AddComponent<PlayerCommandBatchAutoRetry>();
    Frame();
    return *batch;
  }

  /// Started and synced once with a profile of `coins` coins.
  PlayerCommandBatch& Synced(bool withAutoRetry = false, int coins = 1) {
    Start(withAutoRetry);
    cloud->Respond(Profile(coins));
    Frame();
    updates = 0;
    return *batch;
  }

  void Frame() { engine->Step(Dt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  /// Runs frames for `seconds` of real time.
  void Run(float seconds) { Frames(static_cast<int>(seconds / Dt + 0.5f)); }

  /// Game seconds until the cloud sees one more call than now; -1 when none comes within `limit`.
  float SecondsToNextCall(float limit) {
    const size_t calls = cloud->Calls().size();
    const double start = engine->GameTimePrecise();
    for (int i = 0; i < static_cast<int>(limit / Dt) + 2; ++i) {
      Frame();
      if (cloud->Calls().size() > calls) return static_cast<float>(engine->GameTimePrecise() - start);
    }
    return -1;
  }

  static nlohmann::json Profile(int coins) {
    PlayerDataDTO profile;
    profile.Balance->Coins = coins;
    return ProfileJson::EncodeProfile(profile);
  }

  static int64_t CachedCoins() {
    auto profile = PlayerStateManager::Instance().PlayerData();
    return profile ? profile->Balance->Coins : -1;
  }

  /// The `Param1` of each command of a call, which the tests use to number their commands.
  std::vector<int> Sent(size_t call) const {
    std::vector<int> numbers;
    for (const BatchCommandDTO& c :
         ProfileJson::DecodeCommands(cloud->Calls().at(call).Arguments.at("commands")))
      numbers.push_back(c.Param1);
    return numbers;
  }

  int Queue(int number) {
    BatchCommandDTO command;
    command.Type = BatchCommandType::COLLECT_MATERIAL;
    command.Id = "ARMOR";
    command.Param1 = number;
    return stack.Add(command);
  }

  PlayerCommandStack& stack = PlayerCommandStack::Instance();
  std::shared_ptr<pb::ScriptedCloudServices> services;
  std::shared_ptr<pb::ScriptedPlayerAuthentication> auth;
  std::shared_ptr<pb::ScriptedGamesService> games;
  std::shared_ptr<pb::ScriptedCloudFunctionService> cloud;
  std::shared_ptr<pb::ScriptedNetworkReachability> network;
  std::shared_ptr<pb::RecordingAnalyticsService> analytics;
  std::unique_ptr<pb::Engine> engine;
  PlayerCommandBatch* batch = nullptr;
  pb::LogCapture log;
  int updates = 0;
  pb::Subscription updatesListener;
  pb::LogLevel savedConsoleLevel = pb::LogLevel::Info;
};

}  // namespace planetbot::test
