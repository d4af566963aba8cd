// The splash droid and its smoke cloud: the cloud on every death, its ticks and its end, and
// an attack that only ends with the droid.

#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/SplashDroid/SplashArea.h"
#include "enemies/SplashDroid/SplashDroid.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Log.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Tests the splash droid through its death and the cloud it leaves, and the cloud alone from its
// own prefab. Handles are used where an object is expected to go during the test, because they can
// be checked after its destruction.
class SplashDroidTest : public EnemyTest {
 protected:
  /// An active splash droid at `at` facing the robot, which it knows.
  SplashDroid* Droid(const pb::Vector3& at) {
    return PlaceEnemy<SplashDroid>("Prefabs/Enemies/SplashDroid", at, FacingRobot(at));
  }
};

TEST_F(SplashDroidTest, EveryDeathLeavesACloudWhereTheDroidDied) {
  struct Case {
    const char* name;
    bool shield;
    bool shot;
  };
  // Covers death by damage and death by its own attack, the latter also with the shield up, which
  // must not keep the droid alive.
  for (Case c : {Case{"shot down far from the robot", false, true}, Case{"its own attack", false, false},
                 Case{"its own attack, shielded", true, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena();
    // The capture begins before the droid is placed, so the count of one death message covers this
    // case alone.
    pb::LogCapture log;
    SplashDroid* droid = Droid({3, 0, 5});
    Health(*droid).ShieldActive = c.shield;
    pb::Handle<SplashDroid> alive = droid;
    if (c.shot)
      Health(*droid).TakeDamage(EnemyDamage(1000, {0, 0, 1}, EnemyDamageSource::Primary, 0));
    else
      droid->OnAttackHit();
    Frame();
    EXPECT_FALSE(alive);
    auto clouds = engine->FindObjectsOfType<SplashArea>();
    ASSERT_EQ(clouds.size(), 1u);
    EXPECT_LT(Vector3Extensions::GroundDistance(clouds[0]->GetTransform().GetPosition(), {3, 0, 5}), 0.01f);
    EXPECT_EQ(log.Count("destroyed by"), 1);
  }
}

// Ticks are expected at 0.5, 1.0 and so on up to 3.5 s, at 5 health each, 35 in all. The cloud
// then stays without hurting until it goes at 5 s.
TEST_F(SplashDroidTest, ACloudTicksSevenTimesHalfASecondApartFromHalfASecondAndGoesAtFive) {
  BuildArena();
  MoveRobot({0, 0, 0});
  pb::Handle<pb::GameObject> cloud =
      engine->Instantiate(pb::Prefab{"Prefabs/Enemies/Hazards/SplashArea"}, {1, 0, 1}, pb::Quat::Identity);
  ASSERT_TRUE(cloud);
  const float start = engine->GameTime();
  pb::LogCapture log;
  std::vector<float> ticks;
  float health = RobotHealth();
  std::optional<float> gone;
  // The 6 s limit ends the loop even if the cloud stays, and the assert on its end then fails.
  while (engine->GameTime() - start < 6 && !gone) {
    Frame();
    if (RobotHealth() < health) {
      ticks.push_back(engine->GameTime() - start);
      EXPECT_FLOAT_EQ(health - RobotHealth(), 5);
    }
    health = RobotHealth();
    if (!cloud) gone = engine->GameTime() - start;
  }
  ASSERT_EQ(ticks.size(), 7u);
  for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], 0.5f * (i + 1), 1.5f / 60) << i;
  ASSERT_TRUE(gone);
  EXPECT_NEAR(*gone, 5, 1.5f / 60);
  EXPECT_TRUE(log.Contains("(Smoke)"));
}

// The robot starts 3 m away to trigger the attack and then moves to 18 m.
TEST_F(SplashDroidTest, TheAttackNeverReturnsToTheChaseHoweverFarTheRobotGoes) {
  BuildArena();
  MoveRobot({0, 0, -3});
  SplashDroid* droid = Droid({0, 0, 0});
  for (int i = 0; i < 10 && droid->CurrentState() != droid->AttackState; ++i) Frame();
  ASSERT_EQ(droid->CurrentState(), droid->AttackState);
  MoveRobot({0, 0, -18});
  pb::Handle<SplashDroid> alive = droid;
  // The droid is read through its raw pointer here, so it must outlive these twenty frames; the
  // next loop asks the handle instead.
  for (int i = 0; i < 20; ++i) {
    Frame();
    ASSERT_EQ(droid->CurrentState(), droid->AttackState);
  }
  for (int i = 0; i < 60 && alive; ++i) Frame();
  EXPECT_FALSE(alive) << "the clip's hit instant ends it";
}

}  // namespace
}  // namespace enemiestest
