// The sea urchin droid: its headings, boxed in, braking at edges, chill, and its spiky body.

#include <optional>
#include <string>

#include "EnemyFixture.h"
#include "enemies/SeaUrchinDroid/SeaUrchinDroid.h"
#include "foundation/geometry/Vector3Extensions.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Steps one droid through its idle and move states and compares what those states expose (heading,
// braking flag) with where its body really is. Most checks work by sampling the state before and
// after a frame, so a change of state marks the start or end of a turn or a dash. The arena has to
// be built before the droid is placed. The body damage test leaves the droid asleep and moves the
// robot instead.
class SeaUrchinDroidTest : public EnemyTest {
 protected:
  /// A sea urchin droid at `at` facing `yaw`; with `active`, awake and past its patrol.
  SeaUrchinDroid* Urchin(const pb::Vector3& at, float yaw, bool active = true) {
    return PlaceEnemy<SeaUrchinDroid>("Prefabs/Enemies/SeaUrchinDroid", at, pb::Quat::Euler(0, yaw, 0),
                                      active);
  }
};

TEST_F(SeaUrchinDroidTest, EveryNewHeadingTurnsMoreThanNinetyDegreesFromTheLast) {
  BuildArena();
  SeaUrchinDroid* droid = Urchin({0, 0, 0}, 30);
  int headings = 0;
  pb::Vector3 facing = droid->GetTransform().Forward();
  bool searching = true;
  for (int i = 0; i < 60 * 12 && headings < 4; ++i) {
    Frame();
    // Leaving idle arms the search again, so a heading held over many frames is counted once.
    if (droid->CurrentState() != droid->IdleState) {
      searching = true;
      continue;
    }
    if (searching && droid->IdleState->Direction()) {
      searching = false;
      ++headings;
      // A negative dot product means an angle above 90 degrees.
      EXPECT_LT(pb::Vec3::Dot(*droid->IdleState->Direction(), facing), 0) << headings;
    }
    // Sampled only while no heading is held, so the turn towards a new heading does not shift the
    // direction it is compared with.
    if (searching) facing = droid->GetTransform().Forward();
  }
  EXPECT_GE(headings, 3);
}

TEST_F(SeaUrchinDroidTest, BoxedInItSearchesEveryFrameWithoutTurning) {
  BuildArena();
  SeaUrchinDroid* droid = Urchin({18.5f, 0, 18.5f}, 225);  // in a corner, facing the middle
  // With the mesh ending at 19.5, a heading over 90 degrees from this facing meets an edge within
  // about 1.4 m, so there is nowhere to dash.
  const pb::Vector3 facing = droid->GetTransform().Forward();
  for (int i = 0; i < 30; ++i) {
    Frame();
    ASSERT_EQ(droid->CurrentState(), droid->IdleState);
    EXPECT_FALSE(droid->IdleState->Direction());
  }
  EXPECT_GT(pb::Vec3::Dot(facing, droid->GetTransform().Forward()), 0.9999f) << "it has not turned";
}

TEST_F(SeaUrchinDroidTest, ADashBrakesAsSoonAsAnEdgeIsWithinOneMetreAhead) {
  BuildArena();
  // The edge is 2.5 m ahead, so the droid covers about 1.5 m before it comes within one metre.
  SeaUrchinDroid* droid = Urchin({0, 0, 17}, 0);  // facing the floor's edge (the mesh's at 19.5)
  droid->SwitchState(droid->MoveState);
  const float start = engine->GameTime();
  std::optional<float> brakedAt;
  for (int i = 0; i < 60 * 2 && droid->CurrentState() == droid->MoveState; ++i) {
    Frame();
    if (!brakedAt && droid->MoveState->Braking()) brakedAt = engine->GameTime() - start;
  }
  ASSERT_TRUE(brakedAt);
  EXPECT_LT(*brakedAt, 1) << "before its move time";
  EXPECT_LE(Pos(*droid).z, 19.5f + 1e-3f) << "clamped to the mesh";
}

TEST_F(SeaUrchinDroidTest, ChillChangesNeitherItsTurnNorItsDash) {
  struct Result {
    float turn, dash;
  };
  auto run = [&](bool chilled) {
    // The fixture is rebuilt by hand so that both runs start from a fresh arena within one test.
    TearDown();
    SetUp();
    BuildArena();
    SeaUrchinDroid* droid = Urchin({0, 0, 0}, 0);
    if (chilled) Health(*droid).ChillStart(10);
    float turnStart = 0, turn = 0, dash = 0;
    pb::Vector3 from;
    for (int i = 0; i < 60 * 4 && dash == 0; ++i) {
      EnemyStateRef before = droid->CurrentState();
      Frame();
      if (before != droid->IdleState && droid->CurrentState() == droid->IdleState)
        turnStart = engine->GameTime();
      if (before == droid->IdleState && droid->CurrentState() == droid->MoveState) {
        turn = engine->GameTime() - turnStart;
        from = Pos(*droid);
      }
      if (before == droid->MoveState && droid->CurrentState() == droid->IdleState)
        dash = Vector3Extensions::GroundDistance(from, Pos(*droid));
    }
    return Result{turn, dash};
  };
  Result plain = run(false), chilled = run(true);
  // Guards the comparisons below: two runs that never dashed would agree at zero.
  EXPECT_GT(plain.dash, 3);
  EXPECT_NEAR(chilled.turn, plain.turn, 1.5f / 60);
  EXPECT_NEAR(chilled.dash, plain.dash, 0.3f);
}

TEST_F(SeaUrchinDroidTest, ItsBodyHurtsTheRobotOncePerEntry) {
  BuildArena();
  Urchin({0, 0, 0}, 0, false);  // asleep: it stays put
  struct Step {
    pb::Vector3 robot;
    float lost;
  };
  // The losses are running totals: 30 on entry, still 30 after shifting inside the body and after
  // leaving, then 60 on the second entry.
  for (Step s : {Step{{0, 0, 1}, 30}, Step{{0.3f, 0, 1}, 30}, Step{{0, 0, -8}, 30}, Step{{0, 0, -1}, 60}}) {
    MoveRobot(s.robot);
    Frames(3);
    EXPECT_FLOAT_EQ(RobotLost(), s.lost) << s.robot.x << " " << s.robot.z;
  }
}

}  // namespace
}  // namespace enemiestest
