// A fight in the harness arena through the Game scene: the robot walks in, the section wakes
// its training droid as the robot passes the valve, the droid chases and strikes, and the
// test blaster kills it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TestBlaster.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "enemies/harness/ArenaContent.h"
#include "enemies/training/TrainingDroid.h"
#include "level/Gameplay.h"
#include "level/LevelLoader.h"
#include "level/Section.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"
#include "platform/input/ScriptedInputSource.h"
#include "player/MoveStick.h"
#include "player/Player.h"
#include "rules/catalogue/InventoryConfig.h"

namespace enemiestest {

namespace {

using namespace planetbot;

class ArenaFightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedRoot = pb::Content::Root();
    _dir = std::filesystem::temp_directory_path() /
           ("planetbot-arena-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(_dir);
  }
  void TearDown() override {
    engine.reset();
    MoveStick::Release();
    pb::Content::SetRoot(_savedRoot);
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    std::filesystem::remove_all(_dir);
  }

  /// Writes the arena and starts the new player's run on it, as the splash screen would.
  void Start(const ArenaContent& arena) {
    std::string error;
    ASSERT_TRUE(arena.Write(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content", _dir, error)) << error;
    pb::Content::SetRoot(_dir);
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    MoveStick::Release();
    auto catalogue = pb::Assets::Load<InventoryConfig>("Config/InventoryConfig");
    PlayerLoadout::Instance().SetTutorial(catalogue->BaseHp, catalogue->BaseAtk);
    PlayerLoot::Instance().StartLevel(0, false, false);
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().LoadScene("Game/Scenes/Game");
    for (int i = 0; i < 120 && !(Gameplay::Instance() && Gameplay::Instance()->Playing()); ++i)
      engine->Step(1.0f / 60.0f);
    gameplay = Gameplay::Instance();
    ASSERT_NE(gameplay, nullptr);
    ASSERT_NE(gameplay->PlayerObject(), nullptr);
  }

  std::unique_ptr<pb::Engine> engine;
  Gameplay* gameplay = nullptr;

 private:
  std::filesystem::path _savedRoot;
  std::filesystem::path _dir;
};

TEST_F(ArenaFightTest, ADroidWakesAtTheValveHurtsTheRobotAndFallsToTheBlaster) {
  ArenaContent arena;
  arena.Spawns = {{"TrainingDroid", 1}};
  arena.BaseAtk = 8;  // two hit points a shot: the droid lives long enough to strike
  pb::LogCapture log;
  Start(arena);
  if (HasFatalFailure()) return;
  pb::GameObject* robot = gameplay->PlayerObject();
  auto* player = robot->GetComponent<Player>();
  auto* blaster = robot->AddComponent<TestBlaster>();
  Section* section = LevelLoader::Instance()->Sections()[1];
  auto droids = engine->FindObjectsOfType<TrainingDroid>();
  ASSERT_EQ(droids.size(), 1u);
  pb::Handle<TrainingDroid> droid = droids[0];
  EXPECT_FALSE(droid->Active()) << "asleep behind the closed section";

  bool activated = false, cleared = false;
  auto onActivated = Enemy::OnActivated.Subscribe([&](Enemy&) { activated = true; });
  auto onClear = Section::OnSectionClear.Subscribe([&](Section& s) { cleared |= &s == section; });
  float activatedAtZ = 0;
  auto* stick = engine->CreateGameObject("Stick")->AddComponent<pb::ScriptedInputSource>();
  stick->Play({{0, pb::InputScriptAction::Value, 0, {0, 0}, "<Gamepad>/leftStick", {0, 1}}});
  const float arenaStart = section->PrevSectionLink().z;
  bool released = false;
  for (int frame = 0; frame < 60 * 30 && droid; ++frame) {
    engine->Step(1.0f / 60.0f);
    float z = robot->GetTransform().GetPosition().z;
    if (activated && activatedAtZ == 0) activatedAtZ = z;
    if (!released && z > arenaStart + 12) {
      released = true;  // stand and fire
      stick->Play({{0, pb::InputScriptAction::Value, 0, {0, 0}, "<Gamepad>/leftStick", {0, 0}}});
    }
    ASSERT_FALSE(gameplay->Lost());
  }
  engine->Step(1.0f / 60.0f);
  EXPECT_FALSE(droid) << "the droid is gone";
  EXPECT_GT(activatedAtZ, arenaStart + 1.5f) << "woken once the robot passed the valve";
  EXPECT_LT(activatedAtZ, arenaStart + 4);
  EXPECT_LT(player->Health(), static_cast<float>(player->HP())) << "the droid struck";
  EXPECT_TRUE(log.Contains("Robot hit: 10 (Default)"));
  EXPECT_GE(blaster->Shots, 15);
  EXPECT_EQ(PlayerLoot::Instance().KilledEnemies(), 1);
  EXPECT_TRUE(cleared);
  EXPECT_TRUE(section->IsClear());
  EXPECT_TRUE(log.Contains("Enemy TrainingDroid destroyed by Primary."));
  for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
}

}  // namespace
}  // namespace enemiestest
