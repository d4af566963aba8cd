// The laser boss: its strike that breaks off the other states, the muzzles' choice, cooldown,
// poses and sweeps, the beam's delay and ticks, the laser sound, the attack choice and the
// wall throw.

#include <cmath>
#include <string>
#include <vector>

#include "WeaponFixture.h"
#include "enemies/LaserBoss/LaserBoss.h"
#include "enemies/LaserBoss/LaserWall.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Random.h"
#include "platform/presentation/AudioSystem.h"
#include "platform/presentation/Renderer.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Drives the laser boss through its chase, aim, shoot, melee and wall states and measures what
// comes out: muzzle angles, beam times, damage, sound and thrown walls. Some tests let the active
// boss run from the aim into the shot, others force a state or call a muzzle or hit event directly
// on an inactive boss to isolate one step. A muzzle goes from rest to its aimed start, waits out a
// delay, sweeps with its beam shown and returns to rest. The muzzles are picked at run time, so
// tests of the running boss accept either one.
class LaserBossTest : public WeaponTest {
 protected:
  /// A laser boss at `at` facing the robot; active and knowing the robot when `active`.
  LaserBoss* Boss(const pb::Vector3& at, bool active = true) {
    return PlaceEnemy<LaserBoss>("Prefabs/Enemies/LaserBoss", at, FacingRobot(at), active);
  }
  static pb::Vector3 Beam(const LaserBossMuzzle& m) { return m.LaserLine()->GetTransform().Forward(); }
  static bool Shown(const LaserBossMuzzle& m) { return !m.LaserLine()->Hidden(); }
  /// The ground direction `yaw` degrees clockwise from +z.
  static pb::Vector3 Yaw(float yaw) { return EnemyState::TurnAboutUp({0, 0, 1}, yaw); }
  static float AngleBetween(const pb::Vector3& a, const pb::Vector3& b) { return pb::Vec3::Angle(a, b); }
  /// Steps until the aim state has picked its muzzles.
  void AwaitChoice(LaserBoss& boss) {
    // gtest's fatal asserts need a function returning void, so the choice is read from the boss
    // afterwards. A failure here ends this helper and not the calling test.
    RunUntil([&] { return boss.AimState->Aiming(); }, 3);
    ASSERT_TRUE(boss.AimState->Aiming());
  }
  int LaserPlays() const {
    int n = 0;
    // Counts starts of the clip since the list was last cleared, whether or not the sound is still
    // playing.
    for (auto& p : pb::AudioSystem::Current().Played()) n += p.Clip == "Laser" ? 1 : 0;
    return n;
  }
};

TEST_F(LaserBossTest, ARobotWithinMeleeDistanceBreaksOffEveryStateFromShootAndWallThroughOneChaseFrame) {
  struct Case {
    const char* name;
    bool throughChase;
  };
  for (Case c : {Case{"chase", false}, Case{"aim", false}, Case{"shoot", true}, Case{"wall", true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena();
    MoveRobot({0, 0, -12});
    LaserBoss* boss = Boss({0, 0, 0});
    std::string name = c.name;
    if (name == "aim") boss->SwitchState(boss->AimState);
    if (name == "wall") boss->SwitchState(boss->WallState);
    if (name == "shoot") {
      // The shoot state is entered without the aim state that normally picks a muzzle, so one is
      // aimed and fired by hand first. It also gives the later idle check a running shot to see
      // stopped.
      boss->Muzzle1()->Aim(false);
      boss->Muzzle1()->Shoot(0.2f);
      boss->SwitchState(boss->ShootState);
    }
    if (name == "chase") {
      Frame();  // the detection switches it to the chase
      EXPECT_EQ(boss->CurrentState(), boss->ChaseState);
    }
    MoveRobot({0, 0, -4});
    Frame();
    // Chase and aim go to the strike in the very frame the robot comes close. Shoot and wall first
    // fall back to the chase, which strikes one frame later.
    if (c.throughChase) {
      EXPECT_EQ(boss->CurrentState(), boss->ChaseState);
      EXPECT_TRUE(boss->Muzzle1()->IsIdle()) << "the sweep stops";
      Frame();
    }
    EXPECT_EQ(boss->CurrentState(), boss->MeleeState);
  }
}

TEST_F(LaserBossTest, TheStrikeHurtsAndPushesARobotInReachAndSightOnly) {
  struct Case {
    const char* name;
    pb::Vector3 robot;
    bool cover;
    float lost;
  };
  // The reach ends between 5.5 and 7 m. The cover case repeats the distance that hurts, so the
  // blocked sight alone makes the difference.
  for (Case c : {Case{"in reach", {0, 0, -5.5f}, false, 100}, Case{"out of reach", {0, 0, -7}, false, 0},
                 Case{"behind a cover", {0, 0, -5.5f}, true, 0}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena();
    if (c.cover) Cover({0, 1, -3}, {4, 2, 0.5f});
    MoveRobot(c.robot);
    LaserBoss* boss = Boss({0, 0, 0}, false);
    // The hit event is called directly on an inactive boss, so neither the clip nor the state
    // machine takes part.
    boss->OnMeleeHit();
    EXPECT_FLOAT_EQ(RobotLost(), c.lost);
  }
}

TEST_F(LaserBossTest, TheMuzzleChoiceWaitsTheCooldownFromTheSwitchToShootAlsoAfterAStrikeOrAWall) {
  struct Case {
    const char* between;
  };
  for (Case c : {Case{"nothing"}, Case{"strike"}, Case{"wall"}}) {
    SCOPED_TRACE(c.between);
    TearDown();
    SetUp();
    BuildArena();
    // Eight metres is near enough for the boss to aim and too far for its strike to break in.
    MoveRobot({0, 0, -8});
    LaserBoss* boss = Boss({0, 0, 0});
    boss->SwitchState(boss->AimState);
    AwaitChoice(*boss);
    RunUntil([&] { return boss->CurrentState() == boss->ShootState; }, 2);
    ASSERT_EQ(boss->CurrentState(), boss->ShootState);
    const float shot = engine->GameTime();
    Frame();
    std::string between = c.between;
    // The strike or the wall is entered and left again with no frame between, so it adds no time
    // of its own. A cooldown restarted by either would show as a wait longer than 1.5 s from the
    // shot.
    if (between == "strike") boss->SwitchState(boss->MeleeState);
    if (between == "wall") boss->SwitchState(boss->WallState);
    boss->SwitchState(boss->AimState);
    const float chosen = RunUntil([&] { return boss->AimState->Aiming(); }, 3);
    EXPECT_NEAR(chosen - shot, 1.5f, 2 * FrameTime);
  }
}

TEST_F(LaserBossTest, ARobotOutOfRangeOrSightDuringTheAimSendsTheBossBackToTheChaseAndTheMuzzlesToRest) {
  struct Case {
    const char* name;
    pb::Vector3 robot;
    bool cover;
  };
  for (Case c : {Case{"out of range", {0, 0, -19}, false}, Case{"behind a cover", {0, 0, -8}, true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena();
    MoveRobot({0, 0, -8});
    LaserBoss* boss = Boss({0, 0, 0});
    boss->SwitchState(boss->AimState);
    AwaitChoice(*boss);
    Seconds(0.5f);  // the chosen muzzles turn to their start
    // Which muzzles were chosen is not fixed, so it is enough that one of them has left its rest.
    ASSERT_FALSE(boss->Muzzle1()->IsIdle() && boss->Muzzle2()->IsIdle());
    // The cover comes after the choice; standing there earlier, it would have kept the boss from
    // aiming at all.
    if (c.cover) Cover({0, 1, -4}, {6, 2, 0.5f});
    MoveRobot(c.robot);
    Frame();
    EXPECT_EQ(boss->CurrentState(), boss->ChaseState);
    EXPECT_TRUE(boss->Muzzle1()->IsIdle());
    EXPECT_TRUE(boss->Muzzle2()->IsIdle());
    // The longest way back, 45 degrees, takes 0.5 s, which leaves 0.1 s to spare.
    Seconds(0.6f);  // 45 degrees at most, at 90 a second
    // The beams are compared with the boss's present facing and not with a fixed direction,
    // because the chase may have turned it.
    for (LaserBossMuzzle* m : {boss->Muzzle1(), boss->Muzzle2()})
      EXPECT_LT(AngleBetween(Beam(*m), boss->GetTransform().Forward()), 1.0f) << "at rest";
  }
}

TEST_F(LaserBossTest, NoAttackIsChosenAFourthTimeInARow) {
  LaserBossChase chase(std::make_shared<LaserBossStats>(), 1);
  // Four draws for the sweep give three sweeps and a wall; four for the wall the reverse.
  std::vector<LaserBossAttack> picks;
  // A forced attack counts towards the new run: the wall forced by the fourth 0.1 is the first of
  // three, so two draws of 0.9 fill the run, the third gives a sweep and the last a wall again.
  for (float r : {0.1f, 0.1f, 0.1f, 0.1f, 0.9f, 0.9f, 0.9f, 0.9f}) picks.push_back(chase.ChooseAttack(r));
  using A = LaserBossAttack;
  EXPECT_EQ(picks,
            (std::vector<A>{A::Shoot, A::Shoot, A::Shoot, A::Wall, A::Wall, A::Wall, A::Shoot, A::Wall}));

  pb::Random::InitState(24);
  LaserBossChase seeded(std::make_shared<LaserBossStats>(), 1);
  // The starting value is neither of the two attacks, so the first pick begins a run of one.
  LaserBossAttack last = LaserBossAttack::Default;
  int run = 0, longest = 0, shots = 0;
  for (int i = 0; i < 500; ++i) {
    LaserBossAttack a = seeded.ChooseAttack(pb::Random::Value());
    run = a == last ? run + 1 : 1;
    last = a;
    longest = std::max(longest, run);
    shots += a == LaserBossAttack::Shoot ? 1 : 0;
  }
  // Exactly three shows both that the limit holds and that runs do reach it.
  EXPECT_EQ(longest, 3);
  // The bounds are 30 and 60 percent of the 500 picks.
  EXPECT_GT(shots, 150);
  EXPECT_LT(shots, 300);
}

TEST_F(LaserBossTest, EachMuzzlesBeamRestsAlongTheFacingAndSweepsBetweenItsMirroredEnds) {
  struct Case {
    int muzzle;
    bool doubleAttack;
    float start, end, seconds;
  };
  // Both kinds of sweep run at 20 degrees a second: 50 degrees in 2.5 s for a single one, 40
  // degrees in 2 s for a double one.
  for (Case c : {Case{1, false, 15, -35, 2.5f}, Case{2, false, -15, 35, 2.5f}, Case{1, true, 45, 5, 2},
                 Case{2, true, -45, -5, 2}}) {
    SCOPED_TRACE(std::to_string(c.muzzle) + (c.doubleAttack ? " double" : " single"));
    TearDown();
    SetUp();
    BuildArena();
    MoveRobot({15, 0, -18});  // clear of the beams
    LaserBoss* boss = Boss({0, 0, 0}, false);
    // The boss was placed facing the robot. Turning it to +z makes the yaws in the table world
    // angles, and being inactive it is not turned back by a state.
    boss->GetTransform().SetRotation(pb::Quat::Identity);
    LaserBossMuzzle& m = c.muzzle == 1 ? *boss->Muzzle1() : *boss->Muzzle2();
    Frame();
    EXPECT_LT(AngleBetween(Beam(m), Yaw(0)), 0.01f) << "at rest";
    m.Aim(c.doubleAttack);
    Seconds(1);
    EXPECT_LT(AngleBetween(Beam(m), Yaw(c.start)), 0.01f) << "aimed at the start";
    m.Shoot(0.2f);
    const float shown = RunUntil([&] { return Shown(m); }, 1);
    // Half a degree allows for a first frame of sweep, a third of a degree at this speed, but not
    // for a sweep that ran during the delay.
    EXPECT_LT(AngleBetween(Beam(m), Yaw(c.start)), 0.5f) << "the bone held during the delay";
    const float done = RunUntil([&] { return m.IsIdle(); }, 4);
    EXPECT_FALSE(Shown(m));
    // The sweep ends within a degree of its end.
    EXPECT_NEAR(done - shown, c.seconds, 1 / 20.0f + 2 * FrameTime);
    EXPECT_LT(AngleBetween(Beam(m), Yaw(c.end)), 1.0f);
    Seconds(1);
    EXPECT_LT(AngleBetween(Beam(m), Yaw(0)), 0.01f) << "back at rest";
  }
}

TEST_F(LaserBossTest, TheBeamStartsTwoTenthsAfterTheBlinkAndHurtsEveryHalfSecond) {
  BuildArena();
  MoveRobot({0, 0, -8});
  LaserBoss* boss = Boss({0, 0, 0});
  auto* renderer = boss->GetGameObject().Find("Model")->GetComponent<pb::Renderer>();
  boss->SwitchState(boss->AimState);
  AwaitChoice(*boss);
  const float blink =
      RunUntil([&] { return renderer->SharedMaterial && renderer->SharedMaterial->Name == "EnemyBlink"; }, 2);
  EXPECT_EQ(boss->CurrentState(), boss->ShootState);
  const float beam = RunUntil([&] { return Shown(*boss->Muzzle1()) || Shown(*boss->Muzzle2()); }, 1);
  EXPECT_NEAR(beam - blink, 0.2f, 1.5f * FrameTime);
  EXPECT_EQ(renderer->SharedMaterial->Name, "EnemyDefault");
  // When both beams show, the first muzzle is taken; the range, damage and interval checked next
  // are expected of either.
  LaserBossMuzzle& m = Shown(*boss->Muzzle1()) ? *boss->Muzzle1() : *boss->Muzzle2();
  EXPECT_EQ(m.LaserLine()->Range(), 18.5f);
  EXPECT_EQ(m.LaserLine()->Damage(), 15);
  EXPECT_EQ(m.LaserLine()->DamageInterval(), 0.5f);

  // A robot close in front of the first muzzle stays in its single sweep from 15 to about
  // -18 degrees: ticks at 0, 0.5, 1 and 1.5 s.
  TearDown();
  SetUp();
  BuildArena();
  // The robot waits far off until the boss stands and its muzzle's position can be read, then
  // steps 1.6 m in front of that muzzle.
  MoveRobot({20, 0, 20});
  LaserBoss* still = Boss({0, 0, 0}, false);
  still->GetTransform().SetRotation(pb::Quat::Identity);
  Frame();
  const pb::Vector3 muzzle = still->Muzzle1()->LaserLine()->GetTransform().GetPosition();
  MoveRobot({muzzle.x, 0, muzzle.z + 1.6f});
  LaserBossMuzzle& first = *still->Muzzle1();
  first.Aim(false);
  Seconds(1);
  first.Shoot(0);
  const float start = engine->GameTime();
  std::vector<float> ticks;
  float lost = RobotLost();
  // The four-second limit ends the loop even if the sweep does not.
  while (!first.IsIdle() && engine->GameTime() - start < 4) {
    Frame();
    if (RobotLost() > lost) ticks.push_back(engine->GameTime() - start);
    lost = RobotLost();
  }
  // From 15 to -18 degrees is 33 degrees, about 1.65 s at 20 a second. The tick at 1.5 s still
  // hits, and by 2 s the beam is at -25 and past the robot.
  ASSERT_EQ(ticks.size(), 4u);
  // The muzzle shows its beam after the frame's work; the beam reaches the robot in the next.
  EXPECT_LE(ticks[0], 2 * FrameTime + 1e-4f) << "at once";
  for (size_t i = 1; i < ticks.size(); ++i) {
    EXPECT_GE(ticks[i] - ticks[i - 1], 0.5f - 1e-4f) << i;
    EXPECT_LE(ticks[i] - ticks[i - 1], 0.5f + 1.5f * FrameTime) << i;
  }
  // Four ticks of 15.
  EXPECT_FLOAT_EQ(RobotLost(), 60);
}

TEST_F(LaserBossTest, TheLaserSoundStartsOnceWhileAMuzzleSweepsAndStopsWithTheShot) {
  BuildArena();
  MoveRobot({0, 0, -8});
  LaserBoss* boss = Boss({0, 0, 0});
  // Sounds from the boss's placing are dropped, so the count below covers this shot alone.
  pb::AudioSystem::Current().ClearPlayed();
  boss->SwitchState(boss->AimState);
  AwaitChoice(*boss);
  RunUntil([&] { return boss->CurrentState() == boss->ShootState; }, 2);
  EXPECT_FALSE(boss->LaserAudio()->IsPlaying()) << "not during the blink";
  RunUntil([&] { return boss->Muzzle1()->IsShooting() || boss->Muzzle2()->IsShooting(); }, 1);
  // The sound may follow the muzzle's start by a frame.
  Frame();
  EXPECT_TRUE(boss->LaserAudio()->IsPlaying());
  RunUntil([&] { return boss->CurrentState() != boss->ShootState; }, 4);
  // One start is expected even when both muzzles sweep.
  EXPECT_EQ(LaserPlays(), 1);
  EXPECT_FALSE(boss->LaserAudio()->IsPlaying());
}

TEST_F(LaserBossTest, TheWallLeavesAtTheThrowsHitEventWithinFifteenDegreesOfTheFacing) {
  BuildArena();
  MoveRobot({0, 0, -8});
  LaserBoss* boss = Boss({0, 0, 0});
  boss->SwitchState(boss->WallState);
  const float thrown = RunUntil([&] { return boss->WallState->Thrown(); }, 2);
  const float left = RunUntil([&] { return !engine->FindObjectsOfType<LaserWall>().empty(); }, 2);
  EXPECT_NEAR(left - thrown, 0.45f, 2 * FrameTime) << "at the clip's hit event";
  auto walls = engine->FindObjectsOfType<LaserWall>();
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0]->GetTransform().GetPosition().y, 0) << "on the floor";
  RunUntil([&] { return boss->CurrentState() == boss->ChaseState; }, 2);
  // The second runs from the throw's start and not from the wall's leaving, so the boss is back in
  // the chase about 0.55 s after the wall appears.
  EXPECT_NEAR(engine->GameTime() - thrown, 1, 2 * FrameTime) << "the cooldown";

  // The spread, over many throws: within 15 degrees either side of the facing.
  const pb::Vector3 forward = boss->GetTransform().Forward();
  // The extremes start on the wrong sides, so the first yaw replaces both.
  float most = -90, least = 90;
  for (int i = 0; i < 60; ++i) {
    boss->OnAttackHit();
    // The newest wall is the last one found; the wall of the real throw above may still be in the
    // list.
    LaserWall* wall = engine->FindObjectsOfType<LaserWall>().back();
    const pb::Vector3 d = wall->GetTransform().Forward();
    float yaw = pb::Vec3::SignedAngle(forward, d, pb::Vec3::Up);
    most = std::max(most, yaw);
    least = std::min(least, yaw);
    const pb::Vector3 at = wall->GetTransform().GetPosition();
    const pb::Vector3 spawner = boss->GetGameObject().Find("Model/WallSpawner")->GetTransform().GetPosition();
    // Height is left out, since the wall is put on the floor whatever the spawner's height.
    EXPECT_NEAR(at.x, spawner.x, 1e-4f);
    EXPECT_NEAR(at.z, spawner.z, 1e-4f);
    wall->GetGameObject().Destroy();
  }
  EXPECT_LE(most, 15.001f);
  EXPECT_GE(least, -15.001f);
  // Without these two a throw that went straight ahead each time would pass.
  EXPECT_GT(most, 10);
  EXPECT_LT(least, -10);
}

}  // namespace
}  // namespace enemiestest
