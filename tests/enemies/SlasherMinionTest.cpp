// The slasher minion: the whirlwind's one hit and bounce back, a miss at full spin off the
// mesh edges, the curve and spin the drawn way, chill, and a knockback that ends it.

#include <cmath>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/SlasherMinion/SlasherMinion.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Random.h"
#include "platform/presentation/AudioSource.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Follows a minion's whirlwind through its phases, from speeding up through full spin to slowing
// down, and reads its direction, position, blades and sound along the way. The robot's position
// steers each test: near, it sets off the whirlwind and can be hit; moved far off once the attack
// has begun, it leaves the spin to run undisturbed. Turns are measured as signed angle
// differences, which tell the slow curve from a bounce. The phase helper gives up quietly after
// its time limit, so callers assert the phase next.
class SlasherMinionTest : public EnemyTest {
 protected:
  /// An active slasher minion at `at` facing the robot, which it knows.
  SlasherMinion* Minion(const pb::Vector3& at) {
    return PlaceEnemy<SlasherMinion>("Prefabs/Enemies/SlasherMinion", at, FacingRobot(at));
  }
  /// Frames until the whirlwind reaches `phase` (at most `seconds`).
  void RunToPhase(SlasherMinion& m, WhirlwindPhase phase, float seconds = 3) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && m.AttackState->Phase() != phase; ++i) Frame();
  }
  static SlasherMinionBlades& Blades(SlasherMinion& m) {
    return *m.GetGameObject().GetComponentInChildren<SlasherMinionBlades>();
  }
  static float Volume(SlasherMinion& m) {
    return m.GetGameObject().GetComponentInChildren<pb::AudioSource>()->Volume;
  }
  static float Yaw(const pb::Vector3& d) { return std::atan2(d.x, d.z) * pb::Mathf::Rad2Deg; }
  // Signed and by the shorter way round, so crossing 180 does no harm: from 170 to -170 is 20, not
  // -340.
  static float Turned(float from, float to) { return pb::Mathf::DeltaAngle(from, to); }
};

TEST_F(SlasherMinionTest, AWhirlwindThatReachesTheRobotHitsItOnceBouncesStraightBackAndSpinsDown) {
  BuildArena();
  MoveRobot({0, 0, -2});
  SlasherMinion* minion = Minion({0, 0, 5});
  // Allows a few frames for the minion to reach its attack by itself; the assertion below catches
  // one that never does.
  for (int i = 0; i < 10 && minion->CurrentState() != minion->AttackState; ++i) Frame();
  ASSERT_EQ(minion->CurrentState(), minion->AttackState) << "near and in sight: the whirlwind";
  EXPECT_TRUE(Blades(*minion).Attacking);
  // Kept from before the hit, as the bounce replaces the direction and the check below needs both.
  const pb::Vector3 out = minion->AttackState->Direction();
  EXPECT_NEAR(out.z, -1, 1e-3f) << "at the robot";

  RunToPhase(*minion, WhirlwindPhase::Decelerate);
  ASSERT_EQ(minion->AttackState->Phase(), WhirlwindPhase::Decelerate);
  const float hitAt = engine->GameTime();
  EXPECT_FLOAT_EQ(RobotLost(), SlasherMinionStats{}.GetDamage()) << "one hit";
  EXPECT_LT(pb::Vec3::Dot(minion->AttackState->Direction(), out), -0.95f) << "straight back";
  EXPECT_LE(Vector3Extensions::GroundDistance(Pos(*minion), robot->GetTransform().GetPosition()),
            1.5f + 0.25f);

  for (int i = 0; i < 60 && minion->CurrentState() == minion->AttackState; ++i) Frame();
  EXPECT_EQ(minion->CurrentState(), minion->CooldownState);
  // Spin falls from 1 to 0 at 2 a second, which takes half a second.
  EXPECT_NEAR(engine->GameTime() - hitAt, 0.5f, 2.5f / 60) << "spun down from full speed at 2 a second";
  EXPECT_FALSE(Blades(*minion).Attacking);
  EXPECT_FLOAT_EQ(RobotLost(), SlasherMinionStats{}.GetDamage()) << "at most once a whirlwind";
  // 1.9 s and then 0.2 s more bracket the two second rest from both sides.
  Seconds(1.9f);
  EXPECT_EQ(minion->CurrentState(), minion->CooldownState);
  Seconds(0.2f);
  EXPECT_NE(minion->CurrentState(), minion->CooldownState) << "2 s of rest";
}

TEST_F(SlasherMinionTest, AMissSpinsAtFullSpeedForTheWholeTimeBouncingOffTheEdges) {
  BuildArena();
  MoveRobot({0, 0, -4});
  SlasherMinion* minion = Minion({0, 0, 2});
  for (int i = 0; i < 10 && minion->CurrentState() != minion->AttackState; ++i) Frame();
  ASSERT_EQ(minion->CurrentState(), minion->AttackState);
  // Moved only once the attack is running, since a robot this far off would not have set it off.
  MoveRobot({0, 0, 200});  // out of reach for good
  RunToPhase(*minion, WhirlwindPhase::Whirlwind);
  ASSERT_EQ(minion->AttackState->Phase(), WhirlwindPhase::Whirlwind);
  const float start = engine->GameTime();
  int bounces = 0;
  pb::Vector3 last = minion->AttackState->Direction();
  float reach = 0;
  while (minion->AttackState->Phase() == WhirlwindPhase::Whirlwind && engine->GameTime() - start < 6) {
    Frame();
    const pb::Vector3 d = minion->AttackState->Direction();
    if (std::abs(Turned(Yaw(last), Yaw(d))) > 5) ++bounces;  // the curve turns 0.25 degrees a frame
    last = d;
    // The larger of the two ground axes, as the floor is square about the origin.
    reach = std::max(reach, std::max(std::abs(Pos(*minion).x), std::abs(Pos(*minion).z)));
  }
  // Full spin lasts 4.5 s; at 12 m a second that gives the 54 m of the next check.
  EXPECT_NEAR(engine->GameTime() - start, 4.5f, 1.5f / 60);
  EXPECT_GE(bounces, 1) << "54 m of travel on a floor 39 m across";
  EXPECT_LE(reach, 20) << "on the floor";
  EXPECT_FLOAT_EQ(RobotLost(), 0);
}

TEST_F(SlasherMinionTest, TheLineCurvesAndTheBodySpinsTheDrawnWayAndChillSlowsOnlyTheTravel) {
  struct Case {
    const char* name;
    bool chilled;
  };
  for (Case c : {Case{"warm", false}, Case{"chilled", true}}) {
    // Both directions are drawn within a few seeds.
    for (float wanted : {1.0f, -1.0f}) {
      SCOPED_TRACE(std::string(c.name) + (wanted > 0 ? " +" : " -"));
      TearDown();
      SetUp();
      BuildArena();
      MoveRobot({0, 0, -15});
      SlasherMinion* minion = nullptr;
      // The way of turning is drawn at random, so new minions are tried, one per seed, until one
      // turns the wanted way. The seed is set between placement and the switch to the attack, so
      // that the switch's own draw decides.
      for (uint32_t seed = 1; seed < 40; ++seed) {
        if (minion) minion->GetGameObject().Destroy();
        Frame();
        minion = Minion({0, 0, 0});  // 15 m off: it chases until told to whirl
        pb::Random::InitState(seed);
        minion->SwitchState(minion->AttackState);
        if (minion->AttackState->Sign() == wanted) break;
      }
      ASSERT_EQ(minion->AttackState->Sign(), wanted);
      MoveRobot({0, 0, 200});
      // Tells the minion directly that it is chilled, without going through its health.
      if (c.chilled) minion->OnChillStarted();
      RunToPhase(*minion, WhirlwindPhase::Whirlwind);
      ASSERT_EQ(minion->AttackState->Phase(), WhirlwindPhase::Whirlwind);
      // Half a second at full spin, some 10 m short of the edge.
      const pb::Vector3 d0 = minion->AttackState->Direction();
      const pb::Vector3 f0 = minion->GetTransform().Forward();
      const pb::Vector3 p0 = Pos(*minion);
      float spun = 0;
      pb::Vector3 f = f0;
      for (int i = 0; i < 30; ++i) {
        Frame();
        // Added up frame by frame because the total is 300 degrees: a single difference between
        // start and end would come out as 60 the other way. At 10 degrees a frame no step is
        // ambiguous.
        spun += Turned(Yaw(f), Yaw(minion->GetTransform().Forward()));
        f = minion->GetTransform().Forward();
      }
      // The line turns just 7.5 degrees in half a second, so one difference is enough here.
      const float curved = Turned(Yaw(d0), Yaw(minion->AttackState->Direction()));
      EXPECT_NEAR(curved, wanted * 15 * 0.5f, 0.2f) << "15 degrees a second";
      EXPECT_NEAR(spun, wanted * 600 * 0.5f, 3) << "the body the same way";
      const float chill = c.chilled ? minion->WorkbenchConfig().ShotgunChillSpeedModifier : 1.0f;
      // Warm travel is 12 * 0.5 = 6 m and chill scales that alone; the curve and spin checks above
      // use the same numbers in both cases. The straight distance falls short of the curved path
      // by less than a centimetre.
      EXPECT_NEAR(pb::Vec3::Distance(Pos(*minion), p0), 12 * 0.5f * chill, 0.15f);
    }
  }
}

TEST_F(SlasherMinionTest, AKnockbackEndsTheWhirlwindTheGlowFadesTheSoundFallsAndTheChaseResumes) {
  BuildArena();
  MoveRobot({0, 0, -6});
  SlasherMinion* minion = Minion({0, 0, 0});
  for (int i = 0; i < 10 && minion->CurrentState() != minion->AttackState; ++i) Frame();
  ASSERT_EQ(minion->CurrentState(), minion->AttackState);
  MoveRobot({0, 0, 200});
  Seconds(1);
  EXPECT_TRUE(Blades(*minion).Glowing());
  EXPECT_GT(Volume(*minion), 0.9f) << "loud at full spin";
  // Brought back within reach before the hit, so that the minion has a robot to go after once it
  // recovers.
  MoveRobot({0, 0, -9});
  Health(*minion).TakeDamage(EnemyDamage(1, {0, 0, 1}, EnemyDamageSource::Barrel, {0, 0, 3}, 0));
  Frame();
  EXPECT_NE(minion->CurrentState(), minion->AttackState);
  EXPECT_FALSE(Blades(*minion).Attacking);
  EXPECT_FALSE(Blades(*minion).Glowing());
  EXPECT_FLOAT_EQ(Volume(*minion), 0) << "the minimum";
  // Either state ends the wait: with the robot near, the minion may go from the chase straight
  // into a new whirlwind.
  for (int i = 0; i < 60 * 3 && minion->CurrentState() != minion->ChaseState &&
                  minion->CurrentState() != minion->AttackState;
       ++i)
    Frame();
  EXPECT_TRUE(minion->CurrentState() == minion->ChaseState || minion->CurrentState() == minion->AttackState);
}

}  // namespace
}  // namespace enemiestest
