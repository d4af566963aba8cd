// The rocket droid: its launch timing, where its missiles land and the facing it needs to
// launch.

#include <optional>
#include <set>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/RocketDroid/RocketDroid.h"
#include "foundation/geometry/Vector3Extensions.h"

namespace enemiestest {
namespace {

using namespace planetbot;

class RocketDroidTest : public EnemyTest {
 protected:
  /// An active rocket droid at the origin facing +z, which knows the robot.
  RocketDroid* Droid() {
    auto* go = engine->Instantiate(pb::Prefab{"Prefabs/Enemies/RocketDroid"}, {0, 0, 0}, pb::Quat::Identity);
    auto* droid = go->GetComponent<RocketDroid>();
    Frame();
    droid->Activate();
    Sensor(*droid).DetectPlayer(robot->GetTransform(), false);
    return droid;
  }

  /// Steps up to `seconds`, noting each new missile (its launch time and destination) until
  /// `count` have left.
  struct Launch {
    float At;
    pb::Vector3 Destination;
  };
  std::vector<Launch> Launches(size_t count, float seconds) {
    std::vector<Launch> launches;
    std::set<pb::InstanceId> seen;  // storage is reused: ids, not addresses
    for (int i = 0; i < static_cast<int>(seconds * 60) && launches.size() < count; ++i) {
      Frame();
      for (auto* m : engine->FindObjectsOfType<MissileBossMissile>())
        if (seen.insert(m->GetInstanceID()).second)
          launches.push_back({engine->GameTime(), m->Data.Destination});
    }
    return launches;
  }
};

TEST_F(RocketDroidTest, TheFirstLaunchWaitsForTheDelayAloneAndLaterOnesForAFreshPauseFirst) {
  BuildArena();
  MoveRobot({0, 0, 10});  // straight ahead: facing from the start
  RocketDroid* droid = Droid();
  const float start = engine->GameTime();
  std::vector<Launch> launches = Launches(4, 12);
  ASSERT_EQ(launches.size(), 4u);
  // The patrol hands over to the facing state in the first frame after activation.
  EXPECT_NEAR(launches[0].At - start, 0.5f, 2.5f / 60);
  for (size_t i = 1; i < launches.size(); ++i) {
    SCOPED_TRACE(i);
    float gap = launches[i].At - launches[i - 1].At;
    EXPECT_GE(gap, 0.5f + 1.25f + 0.5f - 1.5f / 60) << "duration, pause and delay";
    EXPECT_LE(gap, 0.5f + 1.75f + 0.5f + 1.5f / 60);
  }
  EXPECT_GT(droid->ChaseState->Cooldown(), 0);
}

TEST_F(RocketDroidTest, MissilesLandWithinThreeMetresOfAStillRobotAtHeightZero) {
  BuildArena();
  MoveRobot({2, 1.5f, 9});  // raised: the landing still keeps to the ground
  robot->GetComponent<Player>()->Restore(1e6f);
  Droid();
  std::vector<Launch> launches = Launches(12, 40);
  ASSERT_EQ(launches.size(), 12u);
  float farthest = 0, nearest = 1e9f;
  for (const Launch& l : launches) {
    EXPECT_FLOAT_EQ(l.Destination.y, 0);
    float d = Vector3Extensions::GroundDistance(l.Destination, {2, 0, 9});
    farthest = std::max(farthest, d);
    nearest = std::min(nearest, d);
  }
  EXPECT_LE(farthest, 3);
  EXPECT_GT(farthest, nearest) << "spread about the robot";
}

TEST_F(RocketDroidTest, FacingMoreThanFifteenDegreesOffItKeepsTurningAndLaunchesOnceWithinFifteen) {
  BuildArena();
  MoveRobot({0, 0, 10});
  RocketDroid* droid = Droid();
  droid->SwitchState(droid->ShootState);
  // Held 90 degrees off for the whole delay.
  const float start = engine->GameTime();
  while (engine->GameTime() - start < 0.5f) {
    droid->GetTransform().SetRotation(pb::Quat::Euler(0, 90, 0));
    Frame();
  }
  droid->GetTransform().SetRotation(pb::Quat::Euler(0, 90, 0));
  const float released = engine->GameTime();
  std::optional<float> launched;
  float angleAtLaunch = 0;
  for (int i = 0; i < 60 && !launched; ++i) {
    Frame();
    if (!engine->FindObjectsOfType<MissileBossMissile>().empty()) {
      launched = engine->GameTime();
      angleAtLaunch = Vector3Extensions::GroundAngle(droid->GetTransform().Forward(), {0, 0, 1});
    }
  }
  ASSERT_TRUE(launched);
  EXPECT_NEAR(*launched - released, (90 - 15) / 300.0f, 1.5f / 60) << "turning at 300 degrees a second";
  EXPECT_LT(angleAtLaunch, 15);
  EXPECT_GT(angleAtLaunch, 5) << "the shoot state's own gate, wider than the facing state's";
}

}  // namespace
}  // namespace enemiestest
