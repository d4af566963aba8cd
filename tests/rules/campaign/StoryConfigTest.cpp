/*
 * Checks how one running player level number is turned into a level and a stage within it, and
 * what hangs on that mapping: the records handed out, the rewarded chests and the planets. Most
 * tests use small stories built in memory, where the stage counts alone decide the result. The
 * last test loads the real campaign and checks the rules its data must keep.
 */
#include <gtest/gtest.h>

#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "rules/campaign/StoryConfig.h"

namespace planetbot {
namespace {

// The stages are default-built, so a level made here differs from another only in how many it has.
std::shared_ptr<const LevelConfig> LevelOf(int stages) {
  auto level = std::make_shared<LevelConfig>();
  level->Stages.resize(stages);
  return level;
}

// Three levels of 4, 3 and 5 stages.
StoryConfig Example() {
  StoryConfig story;
  story.Levels = {LevelOf(4), LevelOf(3), LevelOf(5)};
  return story;
}

TEST(StoryConfigTest, PlayerLevelsMapToLevelAndStage) {
  const StoryConfig story = Example();
  // Player levels count from 0 through all stages in turn: 4 + 3 + 5 makes 12, so the last is 11.
  EXPECT_EQ(story.GetMaxPlayerLevel(), 11);
  struct Case {
    int PlayerLevel;
    bool Clamp;
    bool Found;
    int Level;
    int Stage;
  };
  // Level 5 passes the 4 stages of the first level and lands on stage 1 of the second. Clamping
  // pulls numbers past the end back to the last stage, but a negative one is not found either way.
  const Case cases[] = {
      {0, false, true, 0, 0},  {3, false, true, 0, 3},     {4, false, true, 1, 0},     {5, false, true, 1, 1},
      {7, false, true, 2, 0},  {11, false, true, 2, 4},    {12, false, false, -1, -1}, {12, true, true, 2, 4},
      {500, true, true, 2, 4}, {-1, false, false, -1, -1}, {-1, true, false, -1, -1},
  };
  for (const Case& c : cases) {
    // Starts from a value no case expects, so that the -1 results prove both outputs are written
    // on failure too.
    int level = 9, stage = 9;
    EXPECT_EQ(story.FindCurrentStage(c.PlayerLevel, level, stage, c.Clamp), c.Found) << c.PlayerLevel;
    EXPECT_EQ(level, c.Level) << c.PlayerLevel;
    EXPECT_EQ(stage, c.Stage) << c.PlayerLevel;
  }
}

TEST(StoryConfigTest, FindCurrentLevelGivesTheRecordsWithoutClamping) {
  const StoryConfig story = Example();
  std::shared_ptr<const LevelConfig> level;
  std::shared_ptr<const StageConfig> stage;
  EXPECT_TRUE(story.FindCurrentLevel(5, level, stage));
  EXPECT_EQ(level, story.Levels[1]);
  // The stage is the element inside the level's own vector, not a copy.
  EXPECT_EQ(stage.get(), &story.Levels[1]->Stages[1]);
  EXPECT_FALSE(story.FindCurrentLevel(12, level, stage));
  // Both pointers still held the previous result, so this shows that a failed search clears them.
  EXPECT_EQ(level, nullptr);
  EXPECT_EQ(stage, nullptr);
  EXPECT_FALSE(story.FindCurrentLevel(-1, level, stage));
}

// The stage lives inside its level's vector, so the returned pointer has to share ownership of the
// whole level. The inner block drops the story and the level pointer, leaving the stage pointer as
// the sole owner.
TEST(StoryConfigTest, StageKeepsItsLevelAlive) {
  std::shared_ptr<const StageConfig> stage;
  {
    StoryConfig story = Example();
    std::shared_ptr<const LevelConfig> level;
    ASSERT_TRUE(story.FindCurrentLevel(2, level, stage));
  }
  EXPECT_FALSE(stage->HardStage);  // still readable after the story and level are gone
}

// Player levels 0 and 1 use up the first level, the empty one is passed over, and 2 lands on stage
// 0 of the third.
TEST(StoryConfigTest, LevelsWithoutStagesTakeNoPlayerLevel) {
  StoryConfig story;
  story.Levels = {LevelOf(2), LevelOf(0), LevelOf(1)};
  int level, stage;
  EXPECT_TRUE(story.FindCurrentStage(2, level, stage, false));
  EXPECT_EQ(level, 2);
  EXPECT_EQ(stage, 0);
}

TEST(StoryConfigTest, EmptyStoryFindsNothing) {
  StoryConfig story;
  // With no stages the highest player level is -1, so even clamping has nothing to fall back on.
  EXPECT_EQ(story.GetMaxPlayerLevel(), -1);
  int level, stage;
  EXPECT_FALSE(story.FindCurrentStage(0, level, stage, true));
  EXPECT_EQ(level, -1);
  EXPECT_FALSE(story.SpawnRewardedChest(4));
}

TEST(StoryConfigTest, RewardedChestOnEvenStagesAfterTheFirstFourPlayerLevels) {
  const StoryConfig story = Example();
  // Evenness is that of the stage index within its level, not of the player level: 7 is stage 0 of
  // the third level and gives a chest, 8 is stage 1 and does not. Levels 0 and 2 have even stages
  // but fall within the first four, and 12 is past the end.
  const std::pair<int, bool> cases[] = {{0, false}, {2, false}, {3, false}, {4, true},  {5, false},
                                        {6, true},  {7, true},  {8, false}, {11, true}, {12, false}};
  for (auto [playerLevel, rewarded] : cases)
    EXPECT_EQ(story.SpawnRewardedChest(playerLevel), rewarded) << playerLevel;
}

TEST(StoryConfigTest, PlanetsByValue) {
  StoryConfig story;
  auto frio = std::make_shared<PlanetConfig>();
  frio->Name = "Frio";
  story.Frio = frio;
  EXPECT_EQ(story.GetPlanet(PlanetName::Frio).Name, "Frio");
  // The values just outside the planets' range of 1 to 3.
  for (int value : {0, 4}) {
    try {
      story.GetPlanet(static_cast<PlanetName>(value));
      FAIL();
    } catch (const pb::InvalidOperationError& e) {
      EXPECT_STREQ(e.what(), "Planet not found.");
    }
  }
}

TEST(StoryConfigTest, StageDropsAMaterialChestOnHardAndBossStages) {
  StageConfig stage;
  EXPECT_FALSE(stage.DropMaterialChest());
  EXPECT_EQ(stage.SecondsToExplode, 60);
  stage.HardStage = true;
  EXPECT_TRUE(stage.DropMaterialChest());
  stage.HardStage = false;
  stage.BossFight = true;
  EXPECT_TRUE(stage.DropMaterialChest());
}

TEST(StoryConfigTest, ContentCampaignCoversTheThreePlanets) {
  std::vector<std::string> problems;
  const StoryConfig story = pb::Assets::LoadCopy<StoryConfig>("Config/StoryConfig", &problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(story.GetPlanet(PlanetName::Frio).Name, "Frio");
  EXPECT_EQ(story.GetPlanet(PlanetName::Taren).Name, "Taren");
  EXPECT_EQ(story.GetPlanet(PlanetName::Sotaka).Name, "Sotaka");
  ASSERT_GE(story.Levels.size(), 3u);
  // Indexed by the planet's numeric value, 1 to 3, so slot 0 stays unused.
  bool planets[4] = {};
  for (const auto& level : story.Levels) {
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->Location, nullptr);
    EXPECT_FALSE(level->Location->Name.empty());
    EXPECT_FALSE(level->Stages.empty());
    planets[static_cast<int>(level->Planet)] = true;
    for (const auto& stage : level->Stages) EXPECT_FALSE(stage.Sections.empty());
    // Each level has to end in a boss fight.
    EXPECT_TRUE(level->Stages.back().BossFight);
  }
  EXPECT_TRUE(planets[1] && planets[2] && planets[3]);
  std::shared_ptr<const LevelConfig> level;
  std::shared_ptr<const StageConfig> stage;
  EXPECT_TRUE(story.FindCurrentLevel(0, level, stage));
  EXPECT_EQ(level->Planet, PlanetName::Frio);
  // The campaign opens on Frio, and its very last stage is on Sotaka.
  EXPECT_TRUE(story.FindCurrentLevel(story.GetMaxPlayerLevel(), level, stage));
  EXPECT_EQ(level->Planet, PlanetName::Sotaka);
}

}  // namespace
}  // namespace planetbot
