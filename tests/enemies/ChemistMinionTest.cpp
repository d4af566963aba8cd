// The chemist minion: its blast's timing and falloff, cover, and its two deaths.

#include <optional>
#include <string>

#include "EnemyFixture.h"
#include "enemies/ChemistMinion/ChemistMinion.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Log.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Lets an enemy that kills itself with a blast run in the fixture's engine, and checks when the
// blast comes, what the robot loses at given distances and what is left behind. A test builds the
// arena, places the minion facing the robot, then switches it to its attack state, calls Explode
// or deals it damage. Results are read from the robot's lost hit points, the destroy events, the
// spawned remains and the captured log. The minion can vanish during a frame, so tests that
// outlast it watch a pb::Handle.
class ChemistMinionTest : public EnemyTest {
 protected:
  /// An active chemist minion at `at` facing the robot, which it knows.
  ChemistMinion* Minion(const pb::Vector3& at) {
    return PlaceEnemy<ChemistMinion>("Prefabs/Enemies/ChemistMinion", at, FacingRobot(at));
  }
};

TEST_F(ChemistMinionTest, WithinOnePointFiveItBlowsUpInTheFirstFrameAfterTheDelay) {
  BuildArena();
  MoveRobot({0, 0, -1.2f});
  ChemistMinion* minion = Minion({0, 0, 0});
  pb::Handle<ChemistMinion> alive = minion;
  minion->SwitchState(minion->AttackState);
  const float start = engine->GameTime();
  std::optional<float> blast;
  // Takes the time only from a death the minion dealt itself, so the assertion below also fails if
  // something else destroyed it.
  auto onDestroyed = Enemy::OnDestroyed.Subscribe([&](Enemy&, const EnemyDamage& d) {
    if (d.Source == EnemyDamageSource::Self) blast = engine->GameTime();
  });
  // Gives up after 60 frames, about one second at the step assumed below, so a blast that never
  // comes ends in a failure instead of a hang.
  for (int i = 0; i < 60 && alive; ++i) Frame();
  ASSERT_TRUE(blast);
  EXPECT_GE(*blast - start, 0.35f - 1e-4f);
  EXPECT_LT(*blast - start, 0.35f + 1.0f / 60 + 1e-4f) << "the first frame after the delay";
  EXPECT_GT(RobotLost(), 0);
}

TEST_F(ChemistMinionTest, TheBlastHalvesAtOnePointTwoFiveGivesOneFromTheRadiusAndNothingBehindCover) {
  struct Case {
    const char* name;
    float distance;
    bool cover;
    float lost;
  };
  for (Case c :
       {Case{"at 1.25", 1.25f, false, 30}, Case{"at the radius", 2.5f, false, 1},
        Case{"beyond the radius, collider inside", 2.8f, false, 1}, Case{"behind cover", 1.8f, true, 0}}) {
    SCOPED_TRACE(c.name);
    // The fixture is rebuilt by hand because gtest does so only between tests, and a robot hurt in
    // one case would spoil the next.
    TearDown();
    SetUp();
    BuildArena(c.cover ? R"({ "name": "Cover", "layer": "Covers", "position": [0, 1, 0.9], "components": [
          { "type": "BoxCollider", "fields": { "Size": [3, 2, 0.3] } } ] })"
                       : "");
    MoveRobot({0, 0, c.distance});
    Frame();
    ChemistMinion* minion = Minion({0, 0, 0});
    pb::Handle<ChemistMinion> alive = minion;
    minion->Explode();
    EXPECT_NEAR(RobotLost(), c.lost, c.lost > 1 ? 0.5f : 0) << "the agent may set the minion a little off";
    Frame();
    EXPECT_FALSE(alive) << "it dies anyway";
  }
}

TEST_F(ChemistMinionTest, ShotDownItLeavesTheOrdinaryWreckItsOwnBlastLeavesItsBurstAndCountsAsAKill) {
  struct Case {
    EnemyDamageSource source;
    const char* body;
    const char* other;
  };
  for (Case c : {Case{EnemyDamageSource::Primary, "ChemistMinionWreck", "ChemistMinionBurst"},
                 Case{EnemyDamageSource::Self, "ChemistMinionBurst", "ChemistMinionWreck"}}) {
    SCOPED_TRACE(c.body);
    TearDown();
    SetUp();
    BuildArena();
    ChemistMinion* minion = Minion({0, 0, 0});
    int kills = 0;
    auto onKill = ISectionEnemy::OnEnemyDestroyed.Subscribe([&](pb::GameObject&) { ++kills; });
    if (c.source == EnemyDamageSource::Self)
      minion->Explode();
    else
      Health(*minion).TakeDamage(EnemyDamage(1000, {0, 0, 1}, c.source, 0));
    Frame();
    EXPECT_NE(engine->Find(c.body), nullptr);
    EXPECT_EQ(engine->Find(c.other), nullptr);
    EXPECT_EQ(kills, 1) << "the level counts it like any kill";
  }
}

TEST_F(ChemistMinionTest, AShieldedMinionBlastsOnceAndDies) {
  BuildArena();
  pb::LogCapture log;
  MoveRobot({0, 0, -1.2f});
  ChemistMinion* minion = Minion({0, 0, 0});
  Health(*minion).ShieldActive = true;
  pb::Handle<ChemistMinion> alive = minion;
  minion->SwitchState(minion->AttackState);
  for (int i = 0; i < 60 && alive; ++i) Frame();
  // A few frames past the death give a second blast time to reach the log before the counts are
  // taken.
  Frames(5);
  EXPECT_FALSE(alive);
  EXPECT_EQ(log.Count("Robot hit:"), 1);
  EXPECT_EQ(log.Count("Enemy ChemistMinion destroyed by Self."), 1);
}

}  // namespace
}  // namespace enemiestest
