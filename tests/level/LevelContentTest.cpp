// The game's own level content: every stage of the campaign assembles, and the tutorial
// level is played to its win through the Game scene.

#include <algorithm>

#include "LevelFixture.h"
#include "backend/run/PlayerLoot.h"
#include "hud/JoystickUI.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/navigation/NavMesh.h"
#include "platform/presentation/VirtualCamera.h"
#include "player/Player.h"
#include "rules/campaign/StoryConfig.h"

namespace leveltest {
namespace {

using planetbot::Gameplay;
using planetbot::LevelLoader;
using planetbot::StoryConfig;

class LevelContentTest : public LevelTest {
 protected:
  LevelContentTest() : LevelTest(true) {}
};

TEST_F(LevelContentTest, EveryStageLoadsLinksAndBuildsItsNavigationMesh) {
  auto story = pb::Assets::Load<StoryConfig>("Config/StoryConfig");
  ASSERT_GE(story->GetMaxPlayerLevel(), 0);
  for (int level = 0; level <= story->GetMaxPlayerLevel(); ++level) {
    SCOPED_TRACE("player level " + std::to_string(level));
    TearDown();
    SetUp();
    pb::LogCapture log;
    BuildLevel(level, "Config/StoryConfig", "Prefabs/Player/Robot");
    ASSERT_TRUE(Assemble());
    auto* loader = LevelLoader::Instance();
    std::shared_ptr<const planetbot::LevelConfig> lc;
    std::shared_ptr<const planetbot::StageConfig> stage;
    ASSERT_TRUE(story->FindCurrentLevel(level, lc, stage));
    auto sections = loader->Sections();
    ASSERT_EQ(sections.size(), stage->Sections.size());
    for (size_t i = 1; i < sections.size(); ++i) {
      EXPECT_NEAR(sections[i]->PrevSectionLink().z, sections[i - 1]->NextSectionLink().z, 1e-3f);
      EXPECT_GT(sections[i]->NextSectionLink().z, sections[i]->PrevSectionLink().z);
    }
    EXPECT_EQ(sections.front()->PlayType(), planetbot::SectionPlayType::Start);
    EXPECT_TRUE(std::any_of(sections.begin(), sections.end(),
                            [](auto* s) { return s->GetStaticBatch()->Combined(); }));
    EXPECT_TRUE(pb::NavMesh::Get().IsBuilt());
    for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
    for (auto& e : log.Entries())
      EXPECT_EQ(e.Message.find("Missing StaticObject"), std::string::npos) << e.Message;
  }
}

TEST_F(LevelContentTest, TheTutorialIsWonByWalkingToTheEndMarker) {
  StartRun(0);
  pb::LogCapture log;
  engine->Scenes().LoadScene("Game/Scenes/Game");
  int returned = 0;
  Gameplay* gameplay = nullptr;
  // Play starts once the level cover has faded out.
  for (int i = 0; i < 120 && !(gameplay && gameplay->Playing()); ++i) {
    Frame();
    gameplay = Gameplay::Instance();
  }
  ASSERT_NE(gameplay, nullptr);
  ASSERT_NE(gameplay->PlayerObject(), nullptr) << log.All();
  gameplay->OnReturnToMainMenu.AddListener([&] { ++returned; });
  EXPECT_TRUE(log.Contains("Level 0 loaded: 4 sections; navigation mesh built")) << log.All();
  EXPECT_TRUE(log.Contains("Level 0 play started."));
  EXPECT_TRUE(log.Contains("Level 0 ready."));
  EXPECT_TRUE(gameplay->Playing());
  for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;

  // The scene's own joystick steers: the tutorial walk script pushes the stick straight up
  // the level, through the same input path a finger takes.
  ASSERT_NE(planetbot::JoystickUI::Instance(), nullptr);
  auto* input = engine->CreateGameObject("ScriptedInput")->AddComponent<pb::ScriptedInputSource>();
  input->Script = "Input/TutorialWalk";
  pb::GameObject* robot = gameplay->PlayerObject();
  for (int frame = 0; frame < 60 * 60 && !gameplay->Won(); ++frame) {
    Frame();
    ASSERT_FALSE(gameplay->Lost()) << "the robot died at " << robot->GetTransform().GetPosition().z;
  }
  ASSERT_TRUE(gameplay->Won()) << "stuck at z " << robot->GetTransform().GetPosition().z;
  EXPECT_TRUE(log.Contains("Level 0 won."));
  // The outro blends over, then the victory view marks the run and leaves for the loader.
  Seconds(1.5f);
  EXPECT_EQ(planetbot::PlayerLoot::Instance().State(), planetbot::PlayerLootState::Victory);
  EXPECT_EQ(returned, 1);
}

}  // namespace
}  // namespace leveltest

namespace leveltest {
namespace {

TEST_F(LevelContentTest, AboveTheTutorialTheGameSceneOpensOnTheIntroAndIsReadyAfterIt) {
  StartRun(1);
  pb::LogCapture log;
  engine->Scenes().LoadScene("Game/Scenes/Game");
  for (int i = 0; i < 120 && !log.Contains("intro started"); ++i) Frame();
  ASSERT_TRUE(log.Contains("Level 1 intro started.")) << log.All();
  EXPECT_FALSE(log.Contains("Level 1 ready."));
  // The single load replaced the fixture's scene.
  auto* intro = engine->Find("IntroCamera");
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->GetComponent<pb::VirtualCamera>()->GetPriority(), 0);
  Seconds(1.1f);
  EXPECT_TRUE(log.Contains("Level 1 ready."));
  EXPECT_TRUE(planetbot::LevelLoader::Instance()->Sections().front()->Activated());
}

}  // namespace
}  // namespace leveltest
