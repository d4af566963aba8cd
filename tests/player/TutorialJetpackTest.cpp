// The tutorial level played through the Game scene by scripted input: the stick runs the
// robot up the level and the jetpack button carries it over the obstacle section.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "hud/ObstacleUI.h"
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

TEST_F(TutorialJetpackTest, TheRobotRunsAndFliesOverTheObstacleSectionToTheWin) {
  pb::LogCapture log;
  engine->Scenes().LoadScene("Game/Scenes/Game");
  Gameplay* gameplay = nullptr;
  for (int i = 0; i < 120 && !(gameplay && gameplay->Playing()); ++i) {
    engine->Step(1.0f / 60.0f);
    gameplay = Gameplay::Instance();
  }
  ASSERT_NE(gameplay, nullptr);
  ASSERT_NE(gameplay->PlayerObject(), nullptr) << log.All();
  pb::GameObject* robot = gameplay->PlayerObject();
  ASSERT_NE(robot->GetComponent<planetbot::PlayerMovement>(), nullptr);

  // The obstacle panel comes in with the obstacle section, as the screen HUD shows it; the
  // button is then pressed through its gamepad binding, the path a finger's press takes.
  auto* panel = engine->Find("Controls")->GetComponentInChildren<planetbot::ObstacleUI>();
  ASSERT_NE(panel, nullptr);
  auto* stick = engine->CreateGameObject("Stick")->AddComponent<pb::ScriptedInputSource>();
  stick->Script = "Input/TutorialWalk";
  auto* button = engine->CreateGameObject("JetpackPress")->AddComponent<pb::ScriptedInputSource>();
  bool inObstacle = false;
  auto enter = Gameplay::OnPlayerObstacleEnter.Subscribe([&] {
    inObstacle = true;
    panel->Show();
    button->Play({{0.5f, pb::InputScriptAction::Value, 0, {0, 0}, "<Gamepad>/buttonSouth", {1, 0}},
                  {0.6f, pb::InputScriptAction::Value, 0, {0, 0}, "<Gamepad>/buttonSouth", {0, 0}}});
  });
  auto leave = Gameplay::OnPlayerObstacleExit.Subscribe([&] { inObstacle = false; });
  std::vector<std::string> events;
  auto takeOff = PlayerFlyState::OnJetpackTakeOff.Subscribe([&] { events.push_back("TakeOff"); });
  auto start = PlayerFlyState::OnJetpackStart.Subscribe([&](float) { events.push_back("Start"); });
  auto stop = PlayerFlyState::OnJetpackStop.Subscribe([&] { events.push_back("Stop"); });
  auto land = PlayerFlyState::OnJetpackLand.Subscribe([&] { events.push_back("Land"); });

  float highestInObstacle = 0;
  float takeOffZ = 0;
  for (int frame = 0; frame < 60 * 60 && !gameplay->Won(); ++frame) {
    engine->Step(1.0f / 60.0f);
    ASSERT_FALSE(gameplay->Lost()) << "the robot died at " << robot->GetTransform().GetPosition().z;
    if (inObstacle) highestInObstacle = std::max(highestInObstacle, robot->GetTransform().GetPosition().y);
    if (events.size() == 1 && takeOffZ == 0) takeOffZ = robot->GetTransform().GetPosition().z;
  }
  ASSERT_TRUE(gameplay->Won()) << "stuck at z " << robot->GetTransform().GetPosition().z;
  EXPECT_EQ(events, (std::vector<std::string>{"TakeOff", "Start", "Stop", "Land"}));
  EXPECT_GT(highestInObstacle, 2.5f);
  EXPECT_GT(takeOffZ, 0);
  for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
}

}  // namespace
}  // namespace playertest
