// The sniper droid: its aim, shot and laser cycle with and without aggression, the aim broken
// off, the shot that stops only at the robot and the probed cover, and the laser's ticks.

#include <optional>
#include <string>
#include <vector>

#include "ShooterFixture.h"
#include "enemies/SniperDroid/SniperDroid.h"
#include "enemies/SniperDroid/SniperDroidProjectile.h"
#include "enemies/training/TrainingDroid.h"
#include "platform/physics/BoxCollider.h"
#include "platform/presentation/LineRenderer.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Drives sniper droids frame by frame and reads their progress from outside: the current state,
// the "AimLine" child for the aim and the "LaserLine" child for the beam. Both lookups dereference
// what they find, so the prefab under test must carry the child that is asked for.
class SniperDroidTest : public ShooterTest {
 protected:
  static pb::LineRenderer& AimLineRenderer(SniperDroid& d) {
    return *d.GetGameObject().Find("AimLine")->GetComponent<pb::LineRenderer>();
  }
  static EnemyLaserLine& Laser(SniperDroid& d) {
    return *d.GetGameObject().Find("LaserLine")->GetComponent<EnemyLaserLine>();
  }
  bool LineShown(SniperDroid& d) { return AimLineRenderer(d).GetEnabled(); }
};

// Times one whole cycle from the frames where its signs change. Without aggression the shot droid
// aims 1.5 s, fires 0.25 s into the attack and leaves it at 0.25 + 1.2 = 1.45 s; its next aim
// starts 1.7 s after the attack began. Changes show only at frame ends, hence the tolerance of one
// and a half frames.
TEST_F(SniperDroidTest, OneCycleIsTheAimTheDelayAndTheAttackAndTheNextAimWaitsOnePointSevenSeconds) {
  struct Case {
    const char* kind;
    bool aggressive;
    float aim, delay;
  };
  for (Case c : {Case{"SniperDroid", false, 1.5f, 0.25f}, Case{"SniperDroid", true, 1.2f, 0.175f},
                 Case{"SniperDroidLaser", false, 1.5f, 0.25f}, Case{"SniperDroidLaser", true, 1.2f, 0.25f}}) {
    SCOPED_TRACE(std::string(c.kind) + (c.aggressive ? " aggressive" : ""));
    // The framework has already run SetUp for the test, so each case tears that down first and
    // starts with a new engine, arena and droid.
    TearDown();
    SetUp();
    StartRun(3, c.aggressive);  // level 3 is a hard stage
    Arena();
    MoveRobot({0, 0, -10});
    SniperDroid* droid = Place<SniperDroid>(c.kind, {0, 0, 0});
    const bool laser = std::string(c.kind) == "SniperDroidLaser";
    // Both branches are converted to EnemyStateRef to give the conditional one common type.
    const EnemyStateRef attack =
        laser ? EnemyStateRef(droid->ContinuousAttackState) : EnemyStateRef(droid->AttackState);

    // RunUntil gives back a game time, which later lines subtract. The assert after it tells a
    // condition that came true from a wait that ran out.
    const float shown = RunUntil([&] { return LineShown(*droid); }, 2);
    ASSERT_TRUE(LineShown(*droid));
    EXPECT_EQ(droid->CurrentState(), droid->AimState);
    const float attacking = RunUntil([&] { return droid->CurrentState() == attack; }, 3);
    ASSERT_EQ(droid->CurrentState(), attack);
    EXPECT_NEAR(attacking - shown, c.aim, 1.5f * FrameTime);
    // The two kinds show their shot differently: the laser by its line appearing, the other by its
    // animator entering "Attack".
    const float fired =
        RunUntil([&] { return laser ? !Laser(*droid).Hidden() : AnimatorState(*droid) == "Attack"; }, 1);
    EXPECT_NEAR(fired - attacking, c.delay, 1.5f * FrameTime);
    const float chasing = RunUntil([&] { return droid->CurrentState() != attack; }, 3);
    EXPECT_NEAR(chasing - attacking, c.delay + 1.2f, 1.5f * FrameTime);
    if (laser) {
      EXPECT_TRUE(Laser(*droid).Hidden());
    }
    bool shownEarly = false;
    // The early-line check sits inside the predicate so that it is made during the wait and not
    // just at its end. The 1e-3 s margin keeps rounding near 1.7 s from counting as early.
    const float again = RunUntil(
        [&] {
          shownEarly |= LineShown(*droid) && engine->GameTime() - attacking < 1.7f - 1e-3f;
          return droid->CurrentState() == droid->AimState && droid->AimState->Aiming();
        },
        3);
    EXPECT_FALSE(shownEarly) << "no aim line during the cooldown";
    EXPECT_NEAR(again - attacking, 1.7f, 1.5f * FrameTime);
  }
}

// Breaks the aim in three ways. In the first two a second of aim is left, so just the lost range
// or sight can end it; in the third both reasons arise in the same frame and the finished aim has
// to win.
TEST_F(SniperDroidTest, LeavingRangeOrSightBreaksTheAimOffAtOnceUnlessTheAimRanOutThatFrame) {
  enum class Leave { Range, Sight };
  struct Case {
    const char* name;
    Leave leave;
    bool atExpiry;
  };
  for (Case c : {Case{"out of range", Leave::Range, false}, Case{"out of sight", Leave::Sight, false},
                 Case{"out of range as the aim runs out", Leave::Range, true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Arena();
    MoveRobot({0, 0, -5});
    SniperDroid* droid = Place<SniperDroid>("SniperDroid", {0, 0, -15});
    const float shown = RunUntil([&] { return LineShown(*droid); }, 2);
    ASSERT_TRUE(droid->AimState->Aiming());
    const float expiry = shown + 1.5f;
    // Steps until one more whole frame would reach the expiry, which leaves the droid still
    // aiming. The robot is then moved before the short last frame, so the droid meets both
    // conditions in one update.
    if (c.atExpiry) {
      while (engine->GameTime() + FrameTime < expiry) Frame();
      ASSERT_EQ(droid->CurrentState(), droid->AimState);
    } else {
      // Uses up 0.5 s of the 1.5 s aim, well clear of its expiry.
      Seconds(0.5f);
    }
    // The robot goes from 10 m to 30 m away, or stays at 10 m with a cover at z -10, halfway
    // between it and the droid.
    if (c.leave == Leave::Range)
      MoveRobot({0, 0, 15});  // 30 m away
    else
      Cover({0, 1, -10}, {4, 2, 0.5f});
    // The last frame is cut to the remaining time plus 0.1 ms, so it ends just past the expiry
    // instead of up to a frame later.
    if (c.atExpiry)
      Frame(expiry - engine->GameTime() + 1e-4f);
    else
      Frame();
    if (!c.atExpiry) {
      EXPECT_EQ(droid->CurrentState(), droid->ChaseState);
      EXPECT_FALSE(LineShown(*droid)) << "hidden at once";
      bool blinked = false;
      // Twenty more frames would reveal a line that comes back on after the broken aim.
      for (int i = 0; i < 20; ++i) {
        Frame();
        blinked |= LineShown(*droid);
      }
      EXPECT_FALSE(blinked);
    } else {
      EXPECT_EQ(droid->CurrentState(), droid->AttackState) << "the aim had run out: it attacks";
      bool blinked = false;
      for (int i = 0; i < 20; ++i) {
        Frame();
        blinked |= LineShown(*droid);
      }
      // After a finished aim the line must show in at least one of the twenty frames and be off at
      // the last.
      EXPECT_TRUE(blinked) << "the blinking hide";
      EXPECT_FALSE(LineShown(*droid));
    }
  }
}

// The droid, the barrel and the cover stand on the line the shot takes along +z. With the cover at
// z 0 the distance is 15 m, within the 25 m probe; at z 12 it is 27 m, so no collider is recorded
// and the shot passes the cover.
TEST_F(SniperDroidTest, TheShotFliesThroughEnemiesBarrelsAndCoversAndStopsAtTheRobotOrTheProbedCover) {
  struct Case {
    const char* name;
    float coverZ;  // a cover across the path (the droid stands at -15, the probe reaches 25 m)
    bool robotInPath;
    bool stops;
    float stopZ;
  };
  for (Case c :
       {Case{"the probed cover", 0, false, true, 0}, Case{"no cover within the probe", 12, false, false, 0},
        Case{"the robot before the cover", 0, true, true, -5}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Arena(R"({ "name": "Barrel", "layer": "Barrels", "position": [0, 1, -9], "components": [
        { "type": "BoxCollider", "fields": { "Size": [1, 2, 1] } } ] })");
    MoveRobot(c.robotInPath ? pb::Vector3(0, 0, -5) : pb::Vector3(15, 0, -18));
    Cover({0, 1, c.coverZ}, {4, 3, 0.5f});
    Droid({0, 0, -11});  // an enemy in the path
    // Identity rotation faces the droid along +z, towards the things in its path.
    auto* go =
        engine->Instantiate(pb::Prefab{"Prefabs/Enemies/SniperDroid"}, {0, 0, -15}, pb::Quat::Identity);
    auto* droid = go->GetComponent<SniperDroid>();
    Frame();
    std::optional<int32_t> probed = droid->GetColliderInstanceID();
    EXPECT_EQ(probed.has_value(), c.coverZ - (-15) <= 25);
    // Calling the hit handler directly fires the shot without waiting for an aim.
    droid->OnAttackHit();
    auto shots = Shots<SniperDroidProjectile>();
    ASSERT_EQ(shots.size(), 1u);
    // A handle is kept so that the later assert can tell whether the shot still exists; a stopped
    // shot is expected to be there still.
    pb::Handle<SniperDroidProjectile> shot = shots[0];
    EXPECT_EQ(shot->Data.ColliderInstanceID, probed);
    EXPECT_FLOAT_EQ(pb::Vec3::Magnitude(shot->Data.FireVelocity), 60);
    // Long enough to pass both cover positions: 36 m from about z -15 ends near z 21.
    Seconds(0.6f);  // 36 m
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Hit(), c.stops);
    if (c.stops) {
      EXPECT_NEAR(shot->GetTransform().GetPosition().z, c.stopZ, 1.5f);
    } else {
      EXPECT_GT(shot->GetTransform().GetPosition().z, c.coverZ);
    }
    EXPECT_FLOAT_EQ(RobotLost(), c.robotInPath ? 15 : 0);
  }
}

TEST_F(SniperDroidTest, TheLaserHurtsTheRobotInItsBeamEveryHalfSecond) {
  Arena();
  MoveRobot({0, 0, -10});
  SniperDroid* droid = Place<SniperDroid>("SniperDroidLaser", {0, 0, 0});
  RunUntil([&] { return !Laser(*droid).Hidden(); }, 3);
  ASSERT_FALSE(Laser(*droid).Hidden());
  std::vector<float> hits;
  float lost = 0;  // the first touch may come in the frame the beam appears
  while (!Laser(*droid).Hidden() && hits.size() < 10) {
    if (RobotLost() > lost) {
      EXPECT_FLOAT_EQ(RobotLost() - lost, 15);
      hits.push_back(engine->GameTime());
      lost = RobotLost();
    }
    Frame();
  }
  ASSERT_EQ(hits.size(), 3u) << "at 0, 0.5 and 1 s of its 1.2 s";
  EXPECT_NEAR(hits[1] - hits[0], 0.5f, 1.5f * FrameTime);
  EXPECT_NEAR(hits[2] - hits[1], 0.5f, 1.5f * FrameTime);
}

}  // namespace
}  // namespace enemiestest
