// The tutorial level played through the Game scene by scripted input, replayed from the
// level's first frame as the game replays it: the obstacle section has a gap that walking
// falls into and the jetpack carries the robot over.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "level/Gameplay.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Transform.h"
#include "platform/input/ScriptedInputSource.h"
#include "player/MoveStick.h"
#include "player/PlayerFlyState.h"
#include "player/PlayerMovement.h"

namespace playertest {
namespace {

using planetbot::Gameplay;
using planetbot::PlayerFlyState;

class TutorialJetpackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    planetbot::MoveStick::Release();
    planetbot::PlayerLoadout::Instance().SetLoadout(0, 0, 0, 0, 400, 20, {}, false, false, false, false, 0);
    planetbot::PlayerLoot::Instance().StartLevel(0, false, false);
    engine = std::make_unique<pb::Engine>();
  }
  void TearDown() override {
    engine.reset();
    planetbot::MoveStick::Release();
    pb::Content::SetRoot(_savedRoot);
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
  }

  std::unique_ptr<pb::Engine> engine;

 private:
  std::filesystem::path _savedRoot;
};

/// What one scripted run of the tutorial showed: the jetpack's events, the robot's falls
/// and where it was at each.
struct Walk {
  bool Won = false;
  bool Lost = false;
  std::vector<std::string> Events;
  std::vector<float> FallZ;  ///< the robot's z as each respawn starts
  float LandZ = 0;           ///< z of the first landing after a flight
  float FurthestBeforeFall = 0;
};

class TutorialWalkTest : public TutorialJetpackTest {
 protected:
  /// The tutorial level through the Game scene with `script` replayed from the level's first
  /// frame, as the game does, for at most `seconds`.
  /// An empty `script` pushes the stick straight up the level and does nothing else.
  Walk Play(const std::string& script, float seconds) {
    pb::LogCapture log;
    pb::Subscription onLoaded =
        engine->Scenes().OnSceneLoaded.Subscribe([&](pb::Scene& scene, pb::LoadSceneMode) {
          if (scene.GetPath() != "Game/Scenes/Game") return;
          auto* input = engine->CreateGameObject("ScriptedInput")->AddComponent<pb::ScriptedInputSource>();
          if (!script.empty())
            input->Script = script;
          else
            input->Play({{0, pb::InputScriptAction::Value, 0, {0, 0}, "<Gamepad>/leftStick", {0, 1}}});
        });
    engine->Scenes().LoadScene("Game/Scenes/Game");
    Gameplay* gameplay = nullptr;
    for (int i = 0; i < 120 && !(gameplay && gameplay->PlayerObject()); ++i) {
      engine->Step(1.0f / 60.0f);
      gameplay = Gameplay::Instance();
    }
    Walk walk;
    if (!gameplay || !gameplay->PlayerObject()) {
      ADD_FAILURE() << log.All();
      return walk;
    }
    pb::GameObject* robot = gameplay->PlayerObject();
    std::vector<pb::Subscription> subs;
    subs.push_back(PlayerFlyState::OnJetpackTakeOff.Subscribe([&] { walk.Events.push_back("TakeOff"); }));
    subs.push_back(PlayerFlyState::OnJetpackStart.Subscribe([&](float) { walk.Events.push_back("Start"); }));
    subs.push_back(PlayerFlyState::OnJetpackStop.Subscribe([&] { walk.Events.push_back("Stop"); }));
    subs.push_back(PlayerFlyState::OnJetpackLand.Subscribe([&] {
      walk.Events.push_back("Land");
      if (walk.LandZ == 0) walk.LandZ = robot->GetTransform().GetPosition().z;
    }));
    gameplay->OnRespawnStart.AddListener(
        [&] { walk.FallZ.push_back(robot->GetTransform().GetPosition().z); });
    for (int frame = 0; frame < seconds * 60 && !gameplay->Won() && !gameplay->Lost(); ++frame) {
      engine->Step(1.0f / 60.0f);
      if (walk.FallZ.empty())
        walk.FurthestBeforeFall = std::max(walk.FurthestBeforeFall, robot->GetTransform().GetPosition().z);
    }
    walk.Won = gameplay->Won();
    walk.Lost = gameplay->Lost();
    for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
    return walk;
  }

  /// World z of the gap in the obstacle section: the start section is 24 long, the
  /// section's first ground ends 15 into it and its second begins 25 into it.
  static constexpr float GapStart = 24 + 15;
  static constexpr float GapEnd = 24 + 25;
};

TEST_F(TutorialWalkTest, WalkingOnWithoutTheJetpackFallsIntoTheGap) {
  const Walk walk = Play("", 30);
  ASSERT_FALSE(walk.FallZ.empty()) << "the robot walked over the gap";
  EXPECT_GT(walk.FallZ.front(), GapStart - 1);
  EXPECT_LT(walk.FallZ.front(), GapEnd);
  EXPECT_LT(walk.FurthestBeforeFall, GapEnd) << "it never reached the far side";
  EXPECT_TRUE(walk.Events.empty());
  EXPECT_FALSE(walk.Won);
}

TEST_F(TutorialWalkTest, TheShippedWalkFliesOverTheGapToTheWin) {
  const Walk walk = Play("Input/TutorialWalk", 60);
  EXPECT_TRUE(walk.Won);
  EXPECT_TRUE(walk.FallZ.empty()) << "fell at z " << walk.FallZ.front();
  ASSERT_GE(walk.Events.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(walk.Events.begin(), walk.Events.begin() + 4),
            (std::vector<std::string>{"TakeOff", "Start", "Stop", "Land"}));
  EXPECT_GT(walk.LandZ, GapEnd) << "the flight came down beyond the gap";
}

}  // namespace
}  // namespace playertest
