// The tesla coil boss: its bolt fans and bolts, its storms, the attack choice with its chases,
// and the strike a close robot draws from every attack.

#include <cmath>
#include <string>
#include <vector>

#include "WeaponFixture.h"
#include "enemies/TeslaCoilBoss/LightningBolt.h"
#include "enemies/TeslaCoilBoss/LightningStorm.h"
#include "enemies/TeslaCoilBoss/TeslaCoilBoss.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/presentation/ParticleSystem.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Tests the boss in separate pieces: its fan arithmetic, bolts and storms spawned from their
// prefabs, the attack choice on an idle state built without a boss, and the placed boss switching
// states. Where just one hit matters, the boss is placed inactive and its hit handler is called
// directly.
class TeslaCoilBossTest : public WeaponTest {
 protected:
  /// A tesla coil boss at `at` facing the robot; active and knowing the robot when `active`.
  TeslaCoilBoss* Boss(const pb::Vector3& at, bool active = true) {
    return PlaceEnemy<TeslaCoilBoss>("Prefabs/Enemies/TeslaCoilBoss", at, FacingRobot(at), active);
  }
  pb::GameObject* Spawn(const char* path, const pb::Vector3& at, float yaw = 0) {
    auto* go = engine->Instantiate(pb::Prefab{path}, at, pb::Quat::Euler(0, yaw, 0));
    EXPECT_NE(go, nullptr);
    return go;
  }
};

// The step between bolts is a whole number of degrees: 4 bolts over 100 give 100 / 3 = 33, so the
// yaws run -50, -17, 16, 49 and stop one degree short of the far edge. A single bolt leaves at
// minus half the width, not in the middle, and a count of 0 gives no yaws.
TEST_F(TeslaCoilBossTest, AFanSpreadsItsBoltsInWholeDegreeStepsFromMinusHalfItsWidth) {
  struct Case {
    int32_t count, angle;
    std::vector<float> yaws;
  };
  for (const Case& c : {Case{3, 90, {-45, 0, 45}}, Case{4, 90, {-45, -15, 15, 45}},
                        Case{4, 100, {-50, -17, 16, 49}}, Case{1, 90, {-45}}, Case{0, 90, {}}}) {
    SCOPED_TRACE(std::to_string(c.count) + " over " + std::to_string(c.angle));
    EXPECT_EQ(TeslaCoilBoss::BoltYaws(c.count, c.angle), c.yaws);
  }

  // The fan of the boss's own stats leaves at its spawner's feet, turned from its facing.
  BuildArena();
  TeslaCoilBoss* boss = Boss({0, 0, 0}, false);
  // Turning the boss by 30 degrees tells a fan relative to its facing from one fixed to the world:
  // the bolts then point at -15, 30 and 75 in world yaw.
  boss->GetTransform().SetRotation(pb::Quat::Euler(0, 30, 0));
  boss->OnAttackHit();
  auto bolts = engine->FindObjectsOfType<LightningBolt>();
  ASSERT_EQ(bolts.size(), 3u);
  const pb::Vector3 spawner = boss->Spawner()->GetTransform().GetPosition();
  std::vector<float> yaws;
  for (auto* bolt : bolts) {
    const pb::Transform& t = bolt->GetTransform();
    EXPECT_NEAR(t.GetPosition().x, spawner.x, 1e-4f);
    EXPECT_NEAR(t.GetPosition().z, spawner.z, 1e-4f);
    EXPECT_EQ(t.GetPosition().y, 0);
    // Rounding removes the float error of the angle, so the yaws can be compared exactly. The
    // comparison is also by order, from the leftmost value up.
    yaws.push_back(
        std::round(pb::Vec3::SignedAngle(boss->GetTransform().Forward(), t.Forward(), pb::Vec3::Up)));
  }
  EXPECT_EQ(yaws, (std::vector<float>{-45, 0, 45}));
}

// The bolt has 10 m of floor ahead of it, which takes between 10 / 9 = 1.1 s and 10 / 6 = 1.7 s at
// the allowed speeds.
TEST_F(TeslaCoilBossTest, ABoltSnakesAlongItsFacingAndGoesAtTheStepAfterItLeavesTheGround) {
  BuildArena();  // the floor ends at z 20
  // Keeps the robot away from the bolt's path, so that the flight is undisturbed.
  MoveRobot({15, 0, -18});
  pb::Handle<pb::GameObject> go = Spawn("Prefabs/Enemies/Hazards/LightningBolt", {0, 0, 10});
  auto* bolt = go->GetComponent<LightningBolt>();
  Frame();
  EXPECT_GE(bolt->Speed(), 6);
  EXPECT_LE(bolt->Speed(), 9);
  EXPECT_GE(bolt->Amplitude(), 1);
  EXPECT_LE(bolt->Amplitude(), 1.5f);
  // The values differ from bolt to bolt within ranges, so the expected path is worked out from
  // what this bolt reports.
  const float speed = bolt->Speed(), frequency = bolt->Frequency(), amplitude = bolt->Amplitude();
  const float sign = bolt->Sign();
  float offEdgeAt = -1;
  while (go && engine->GameTime() < 5) {
    Frame();
    // The bolt may have gone during the frame, so the handle is tested again before its transform
    // is read.
    if (!go) break;
    const pb::Vector3 at = go->GetTransform().GetPosition();
    // Forward along +z, wiggling sideways on the sine of the distance.
    const float d = at.z - 10;
    // The bolt started at x 0, so its x is the whole sideways offset. The sine takes the distance
    // covered, not the time, and the sign picks the side it swings to first.
    EXPECT_NEAR(at.x, amplitude * std::sin(d * frequency) * sign, 1e-3f);
    // Only the first frame past the edge is kept, as the removal is timed from there.
    if (offEdgeAt < 0 && at.z > 20) offEdgeAt = engine->GameTime();
  }
  ASSERT_GT(offEdgeAt, 0);
  EXPECT_FALSE(go);
  // The next physics step comes within two frames (a step is 0.02 s, a frame 1/60 s).
  EXPECT_LE(engine->GameTime() - offEdgeAt, 2 * FrameTime + 1e-4f) << "gone at the next physics step";
  // The flight is measured from game time zero, so the bolt has to be spawned at the start of the
  // test. At speed 8 it should cross the edge at about 1.25 s.
  EXPECT_NEAR(offEdgeAt, 10 / speed, 0.05f);
}

// The bolt starts 0.4 m beyond the robot and is turned by 180 degrees, so it flies back through
// it. Putting the robot on the bolt a second time shows that the hit is remembered while the
// flight goes on.
TEST_F(TeslaCoilBossTest, ABoltHurtsTheRobotOnceAndFliesOn) {
  BuildArena();
  MoveRobot({0, 0, 10});
  pb::Handle<pb::GameObject> go = Spawn("Prefabs/Enemies/Hazards/LightningBolt", {0, 0, 10.4f}, 180);
  auto* bolt = go->GetComponent<LightningBolt>();
  Seconds(0.1f);
  EXPECT_TRUE(bolt->Hit());
  EXPECT_FLOAT_EQ(RobotLost(), 30);
  Seconds(0.3f);
  ASSERT_TRUE(go);
  MoveRobot(go->GetTransform().GetPosition());  // touched again further on
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(RobotLost(), 30) << "once";
  ASSERT_TRUE(go) << "it flies on";
}

// The first strike comes at about 0.75 s and six more follow at half-second steps, which puts the
// seventh near 3.75 s. An interval may run longer by the frame it ends in but must not be shorter
// than 0.5 s.
TEST_F(TeslaCoilBossTest,
       AStormStrikesWithLightningFromThreeQuartersOfASecondEveryHalfSecondForThreeAndAHalf) {
  BuildArena();
  pb::LogCapture log;
  pb::Handle<pb::GameObject> go = Spawn("Prefabs/Enemies/Hazards/LightningStorm", {0.8f, 0.5f, -18});
  auto* lightning = go->Find("Lightning")->GetComponent<pb::ParticleSystem>();
  Frame();  // its first run
  const float created = engine->GameTime();
  std::vector<float> ticks;
  float lost = RobotLost();
  bool playedDuring = true;
  while (engine->GameTime() - created < 4.5f) {
    Frame();
    if (RobotLost() > lost) {
      ticks.push_back(engine->GameTime() - created);
      // The particle system is sampled at the strikes themselves; one strike without it playing
      // leaves the flag false for good.
      playedDuring &= lightning->IsPlaying();
    }
    lost = RobotLost();
  }
  ASSERT_EQ(ticks.size(), 7u);
  EXPECT_NEAR(ticks[0], 0.75f, 1.5f * FrameTime);
  for (size_t i = 1; i < ticks.size(); ++i) {
    EXPECT_GE(ticks[i] - ticks[i - 1], 0.5f - 1e-4f) << i;
    EXPECT_LE(ticks[i] - ticks[i - 1], 0.5f + 1.5f * FrameTime) << i;
  }
  EXPECT_LE(ticks.back(), 0.75f + 3.5f);
  EXPECT_TRUE(playedDuring) << "the lightning plays while it strikes";
  EXPECT_FALSE(lightning->IsPlaying()) << "and stops after";
  EXPECT_EQ(log.Count("Robot hit: 30 (Lightning)"), 7);
  Seconds(4.6f);  // 8.9 s after it appeared, 4.65 s after its strikes ended
  EXPECT_TRUE(go);
  Seconds(0.5f);
  EXPECT_FALSE(go) << "removed 5 s after its strikes ended";
}

// Feeds distances to one idle state, which must carry its count of attacks from one choice to the
// next. A melee counts as one of the three, and the count starts again after a chase.
TEST_F(TeslaCoilBossTest, NoChaseComesInTheFirstThreeAttacksNorWithinEightMetres) {
  struct Case {
    const char* name;
    std::vector<float> distances;
    std::vector<TeslaCoilBossAttack> expected;
  };
  using A = TeslaCoilBossAttack;
  // In the last case five choices at 7.9 m pass without a chase though three attacks are already
  // behind them; the sixth, at 8.1 m, chases at once.
  for (const Case& c :
       {Case{"far", {12, 12, 12, 12, 12}, {A::Shoot1, A::Shoot1, A::Shoot1, A::Chase, A::Shoot1}},
        Case{"close, then far", {5, 12, 12, 12}, {A::Melee, A::Shoot1, A::Shoot1, A::Chase}},
        Case{"within eight metres",
             {7.9f, 7.9f, 7.9f, 7.9f, 7.9f, 8.1f},
             {A::Shoot1, A::Shoot1, A::Shoot1, A::Shoot1, A::Shoot1, A::Chase}}}) {
    SCOPED_TRACE(c.name);
    TeslaCoilBossIdle idle(std::make_shared<TeslaCoilBossStats>(), 1);
    std::vector<A> picks;
    // The roll is fixed at 0.9, so the picks vary with distance and count alone.
    for (float d : c.distances) picks.push_back(idle.ChooseAttack(d, 0.9f));
    EXPECT_EQ(picks, c.expected);
  }

  // Bolts and storms come with equal chance; a seeded run of choices from afar never chases
  // before three attacks have passed.
  pb::Random::InitState(6);
  TeslaCoilBossIdle idle(std::make_shared<TeslaCoilBossStats>(), 1);
  int since = 0, bolts = 0, storms = 0;
  for (int i = 0; i < 400; ++i) {
    A a = idle.ChooseAttack(12, pb::Random::Value());
    if (a == A::Chase) {
      // Exactly three is required, so a chase that came later would fail as well as one that came
      // too early.
      EXPECT_EQ(since, 3) << i;
      since = 0;
      continue;
    }
    ++since;
    bolts += a == A::Shoot1 ? 1 : 0;
    storms += a == A::Shoot2 ? 1 : 0;
  }
  // With a chase after every three attacks, 400 choices hold 300 attacks, about 150 of each kind.
  // The bound of 120 leaves room for chance, and the seed makes the draw repeatable.
  EXPECT_GT(bolts, 120);
  EXPECT_GT(storms, 120);
}

// The way to the strike takes two frames: in the first the attack state sees the robot at 4 m and
// gives way to idle, in the second idle picks the melee.
TEST_F(TeslaCoilBossTest, ACloseRobotSendsTheBoltAndStormStatesBackToIdleWhichStrikes) {
  struct Case {
    const char* name;
    bool storms;
  };
  for (Case c : {Case{"bolts", false}, Case{"storms", true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena();
    MoveRobot({0, 0, -10});
    TeslaCoilBoss* boss = Boss({0, 0, 0});
    if (c.storms)
      boss->SwitchState(boss->Shoot2State);
    else
      boss->SwitchState(boss->Shoot1State);
    // Lets the attack state run once with the robot still 10 m away, so that it is the later move
    // that ends it.
    Frame();
    MoveRobot({0, 0, -4});
    Frame();
    EXPECT_EQ(boss->CurrentState(), boss->IdleState);
    Frame();
    EXPECT_EQ(boss->CurrentState(), boss->MeleeState);
  }
}

// The storm comes 0.75 s after the state is entered and the state ends 1.5 s after that, 2.25 s in
// all.
TEST_F(TeslaCoilBossTest, TheStormStateSummonsOntoTheRobotAndReturnsAfterItsCooldown) {
  BuildArena();
  MoveRobot({0, 0, -10});
  TeslaCoilBoss* boss = Boss({0, 0, 0});
  boss->SwitchState(boss->Shoot2State);
  const float entered = engine->GameTime();
  const float summoned = RunUntil([&] { return !engine->FindObjectsOfType<LightningStorm>().empty(); }, 2);
  EXPECT_NEAR(summoned - entered, 0.75f, 1.5f * FrameTime);
  const pb::Vector3 at = engine->FindObjectsOfType<LightningStorm>()[0]->GetTransform().GetPosition();
  EXPECT_EQ(at.y, 0.5f);
  // The storm may land up to 1.5 m from the robot, measured on the ground because it hangs at a
  // height of 0.5 m.
  EXPECT_LE(Vector3Extensions::GroundDistance(at, robot->GetTransform().GetPosition()), 1.5f + 1e-4f);
  const float back = RunUntil([&] { return boss->CurrentState() != boss->Shoot2State; }, 3);
  EXPECT_NEAR(back - summoned, 1.5f, 1.5f * FrameTime);
  EXPECT_EQ(engine->FindObjectsOfType<LightningStorm>().size(), 1u) << "one storm a summoning";
}

TEST_F(TeslaCoilBossTest, TheStrikeHurtsAndPushesARobotInReachAndSightOnly) {
  struct Case {
    const char* name;
    pb::Vector3 robot;
    bool cover;
    float lost;
  };
  // The reach ends somewhere between 7 and 8.5 m. The last case repeats the 7 m that hurts and
  // adds a cover at z -3, so sight alone makes the difference.
  for (Case c : {Case{"in reach", {0, 0, -7}, false, 35}, Case{"out of reach", {0, 0, -8.5f}, false, 0},
                 Case{"behind a cover", {0, 0, -7}, true, 0}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena();
    if (c.cover) Cover({0, 1, -3}, {4, 2, 0.5f});
    MoveRobot(c.robot);
    TeslaCoilBoss* boss = Boss({0, 0, 0}, false);
    boss->OnMeleeHit();
    EXPECT_FLOAT_EQ(RobotLost(), c.lost);
  }
}

}  // namespace
}  // namespace enemiestest
