// Difficulty scaling and the optimal power.

#include "EnemyFixture.h"
#include "level/HazardAggro.h"
#include "platform/core/Log.h"
#include "rules/catalogue/InventoryConfig.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Starts a run at a chosen player level, above or below the optimal power, and checks how enemy
// values, hit points and the aggro answer follow from it. StartRun comes before any scene is
// built, so the scaler and the enemies find level and power already set. One test leaves the
// scaler out, and the last checks the power formula, which needs no scene.
class ScalerTest : public EnemyTest {};

TEST_F(ScalerTest, ValuesGrowWithThePlayerLevelAndBelowOptimalPower) {
  struct Case {
    int level;
    bool below;
    float scaled;  // of 30
    bool aggro;
  };
  // Stage 2 of the campaign (player level 1) is an ordinary stage, stage 4 (level 3) a hard one.
  const Case cases[] = {
      {1, false, 30, false}, {1, true, 45, false},   {3, true, 45, true},
      {4, false, 30, false}, {14, false, 60, false}, {14, true, 90, false},
  };
  // Low power multiplies by 1.5 on top of the level's growth: at level 14, 30 becomes 60, and 60 *
  // 1.5 = 90.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.below ? " below" : " above"));
    StartRun(c.level, c.below);
    // Capturing starts before the build, so the line logged as the scaler comes up is counted.
    pb::LogCapture log;
    Build(R"([{ "name": "Scaler", "components": [ { "type": "EnemyScaler", "fields": {
        "_storyConfig": "Config/StoryConfig" } } ] }])");
    EnemyScaler* scaler = EnemyScaler::Instance();
    ASSERT_NE(scaler, nullptr);
    EXPECT_FLOAT_EQ(scaler->ScaleFloat(30), c.scaled);
    EXPECT_EQ(scaler->Aggro(), c.aggro);
    EXPECT_EQ(HazardAggro::Active(), c.aggro) << "the level's traps read the same answer";
    EXPECT_EQ(log.Count(c.below ? "Player below optimal power." : "Player above optimal power."), 1);
    engine->Find("Scaler")->Destroy();
    Frame();
    // Without this reset, the aggro of the level 3 case would leak into the next one.
    EXPECT_FALSE(HazardAggro::Active());
  }
}

TEST_F(ScalerTest, HitPointsAreScaledWhenTheEnemyIsCreated) {
  StartRun(14, false);
  BuildArena();
  TrainingDroid* droid = Droid({0, 0, 0});
  EXPECT_FLOAT_EQ(Health(*droid).MaxHP(), 60);
  EXPECT_FLOAT_EQ(static_cast<const TrainingDroidStats&>(droid->Stats()).GetDamage(), 20);
}

TEST_F(ScalerTest, WithoutAScalerValuesStayAsTheyAreWithOneError) {
  BuildArena("", false);
  pb::LogCapture log;
  // Two Scale calls follow, so a count of 1 shows that the error is not repeated per call.
  EXPECT_FLOAT_EQ(EnemyScaler::Scale(30), 30);
  EXPECT_FLOAT_EQ(EnemyScaler::Scale(12), 12);
  EXPECT_EQ(log.Count("No enemy scaler"), 1);
  EXPECT_FALSE(EnemyScaler::AggroNow());
}

TEST_F(ScalerTest, TheOptimalPowerIsTheGearCataloguesFormula) {
  struct Case {
    int level, base, optimal;
  };
  // From level 5 on, each level adds a tenth of the base: level 6 gives 600 + 2 * 60 = 720. Halves
  // go to the even number: 27.5 becomes 28, but 16.5 becomes 16.
  const Case cases[] = {{1, 600, 600},  {4, 600, 600}, {5, 600, 660}, {6, 600, 720},
                        {10, 100, 160}, {5, 25, 28},   {5, 15, 16}};
  for (const Case& c : cases) {
    EXPECT_EQ(EnemyScaler::CalculateOptimalPower(c.level, c.base), c.optimal) << c.level << " " << c.base;
    EXPECT_EQ(EnemyScaler::CalculateOptimalPower(c.level, c.base),
              InventoryConfig::CalculateOptimalPower(c.level, c.base));
  }
}

}  // namespace
}  // namespace enemiestest
