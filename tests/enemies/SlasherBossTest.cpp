// The slasher boss: its choice of attack, the blade fans and the blades' weave, bounce, hit
// and life, the whirlwind, the melee wind-up, the rests, the body blades and its feedback.

#include <cmath>
#include <string>
#include <vector>

#include "WeaponFixture.h"
#include "enemies/SlasherBoss/SlasherBoss.h"
#include "foundation/feedback/FeedbackPlayer.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Random.h"

namespace enemiestest {
namespace {

using namespace planetbot;
using Attack = SlasherBossIdle::SlasherBossAttack;

// Forces the boss into a chosen state, or calls its attack hooks directly, then measures the
// outcome in frames, metres and damage taken by the robot. Control runs from idle, which picks an
// attack by the robot's distance and the throws so far, through the attack to a rest and back to
// idle. Blades are tested both from the boss and from a bare spawner, which keeps the boss out of
// the flight tests. Tests that loop over cases rebuild the fixture for each one, because damage
// totals and boss state carry over.
class SlasherBossTest : public WeaponTest {
 protected:
  /// The arena with feedback players for the boss's damaged and destroyed feedback.
  void Arena() {
    BuildArena(R"({ "name": "Feedback", "components": [ { "type": "FeedbackEvents", "fields": {
          "_slasherBossDamaged": "damagedFx", "_slasherBossDestroyed": "destroyedFx" } } ],
        "children": [ { "id": "damagedFx", "name": "DamagedFx", "components": [ { "type": "FeedbackPlayer" } ] },
                      { "id": "destroyedFx", "name": "DestroyedFx", "components": [ { "type": "FeedbackPlayer" } ] } ] })");
  }
  /// An active slasher boss at `at` facing the robot, which it knows; it starts idle.
  SlasherBoss* Boss(const pb::Vector3& at) {
    return PlaceEnemy<SlasherBoss>("Prefabs/Enemies/SlasherBoss", at, FacingRobot(at));
  }
  int Plays(const std::string& name) const {
    for (auto& child : engine->Find("Feedback")->GetChildren())
      if (child->GetName() == name) return child->GetComponent<FeedbackPlayer>()->PlayCount();
    // A missing child answers -1, so a mistyped name cannot pass for a player that has not played.
    return -1;
  }
  std::vector<SlasherBlade*> Blades() const { return engine->FindObjectsOfType<SlasherBlade>(); }
  // Degrees about the vertical: 0 along +z, 90 along +x.
  static float Yaw(const pb::Vector3& d) { return std::atan2(d.x, d.z) * pb::Mathf::Rad2Deg; }

  // Built from the type's defaults, not read from the placed boss; expected damages, speeds and
  // bounce counts come from here.
  const SlasherBossStats stats;
};

TEST_F(SlasherBossTest, TheIdleStateThrowsTwiceWhirlsThrowsTwoOrThreeTimesAndStrikesWheneverTheRobotIsNear) {
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    TearDown();
    SetUp();
    Arena();
    MoveRobot({0, 0, -8});
    SlasherBoss* boss = Boss({0, 0, 2});
    // Seeded after the boss is placed, so draws made during placement do not shift the sequence
    // under test.
    pb::Random::InitState(seed);
    std::vector<Attack> choices;
    std::vector<int> runs;  // throws between whirlwinds
    int run = 0;
    for (int i = 0; i < 14; ++i) {
      // The first near round falls right after the opening throw, throw, whirlwind; the second
      // falls among later rounds.
      const bool near = i == 3 || i == 7;
      MoveRobot(near ? pb::Vector3{0, 0, 0} : pb::Vector3{0, 0, -8});
      // Going back to idle abandons the attack just chosen, so each round costs one frame instead
      // of a whole attack and its rest.
      boss->SwitchState(boss->IdleState);
      Frame();  // the choice is made in the idle state's first frame
      const Attack choice = boss->IdleState->LastChoice();
      choices.push_back(choice);
      if (near) {
        EXPECT_EQ(choice, Attack::Melee) << i;
        // Leaves the run as it is: a melee neither counts as a throw nor starts the count again.
        continue;
      }
      if (choice == Attack::Shoot) {
        EXPECT_EQ(boss->CurrentState(), boss->ShootState);
        ++run;
      } else {
        EXPECT_EQ(choice, Attack::Whirlwind) << i;
        EXPECT_EQ(boss->CurrentState(), boss->WhirlwindState);
        runs.push_back(run);
        run = 0;
      }
    }
    EXPECT_EQ(choices[0], Attack::Shoot);
    EXPECT_EQ(choices[1], Attack::Shoot);
    EXPECT_EQ(choices[2], Attack::Whirlwind);
    // Twelve of the fourteen rounds are far. At the slowest they go 2 throws and a whirlwind, then
    // twice 3 throws and a whirlwind: 3 + 4 + 4 = 11, so three runs fit.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0], 2);
    for (size_t r = 1; r < runs.size(); ++r) EXPECT_TRUE(runs[r] == 2 || runs[r] == 3) << runs[r];
  }
}

TEST_F(SlasherBossTest, AFanLeavesAtMinusZeroAndPlusHalfTheAngleAndACutFanContinuesWhereItStopped) {
  Arena();
  SlasherBoss* boss = Boss({0, 0, 10});
  const float facing = Yaw(boss->GetTransform().Forward());
  // Calls the attack hook itself and steps no frame, so the blade's yaw is read before it has
  // flown or weaved. The newest blade is taken from the end of the list.
  auto throwOne = [&] {
    size_t before = Blades().size();
    boss->OnAttackHit();
    auto blades = Blades();
    EXPECT_EQ(blades.size(), before + 1);
    return pb::Mathf::DeltaAngle(facing, Yaw(blades.back()->GetTransform().Forward()));
  };
  // The cases share one boss and their order matters. Seven throws in all take the angles in turn,
  // so the second case stops after 0 and the third starts at 22.5, then wraps round to -22.5.
  struct Case {
    int throws;
    std::vector<float> angles;
  };
  // A full fan, a fan cut after two throws, and the fan that continues it.
  for (Case c : {Case{3, {-22.5f, 0, 22.5f}}, Case{2, {-22.5f, 0}}, Case{2, {22.5f, -22.5f}}}) {
    std::vector<float> angles;
    for (int i = 0; i < c.throws; ++i) angles.push_back(throwOne());
    ASSERT_EQ(angles.size(), c.angles.size());
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 0.01f) << i;
  }
}

TEST_F(SlasherBossTest, ABladeWeavesOneAndAHalfMetresWithAPeriodOfAboutTwelveAndAHalfMetres) {
  BuildArena();
  MoveRobot({15, 0, -18});  // out of the way
  Build(
      R"([{ "name": "Spawner", "position": [0, 1, -15], "components": [ { "type": "SlasherBossSpawner", "fields": {
      "_bladeTemplate": "Prefabs/Enemies/Hazards/SlasherBlade" } } ] }])");
  auto* spawner = engine->FindObjectsOfType<SlasherBossSpawner>().back();
  pb::Handle<SlasherBlade> blade = spawner->SpawnBlade({0, 0, 1});
  ASSERT_TRUE(blade);
  Frame();
  // The first swing may go to either side, so the quarter period check is multiplied by this sign.
  const float sign = blade->Sign();
  // The starting values fail their checks, so a sample that is never taken cannot pass: 0 is far
  // from 1.5 at the quarter, 1 is far from 0 at the half and full period.
  float widest = 0, atQuarter = 0, atHalf = 1, atPeriod = 1;
  const float period = 2 * pb::Mathf::PI / stats.BladeFrequency;
  // The handle turns false once the blade is gone, so it is tested before the blade is read. The
  // extra 0.2 m carries the flight past the last sampling window.
  while (blade && blade->Distance() < period + 0.2f) {
    Frame();
    const pb::Vector3 p = blade->GetTransform().GetPosition();
    // Distances are taken from the spawn point at z = -15; as it stands at x = 0, x alone is the
    // sideways swing.
    const float along = p.z + 15, side = p.x;
    widest = std::max(widest, std::abs(side));
    if (std::abs(along - period / 4) < 0.06f) atQuarter = side;
    // Being 0.06 m off the crossing shifts a sine of 1.5 m by about 0.045 m, which stays inside
    // the 0.1 tolerance below.
    if (std::abs(along - period / 2) < 0.06f) atHalf = side;
    if (std::abs(along - period) < 0.06f) atPeriod = side;
  }
  ASSERT_TRUE(blade);
  EXPECT_NEAR(period, 12.57f, 0.01f);
  EXPECT_NEAR(widest, 1.5f, 0.02f);
  EXPECT_NEAR(atQuarter, 1.5f * sign, 0.05f) << "to the side drawn";
  EXPECT_NEAR(atHalf, 0, 0.1f);
  EXPECT_NEAR(atPeriod, 0, 0.1f);
}

TEST_F(SlasherBossTest, ABladeBouncesOffCoversHurtsTheRobotOnceAndIsGoneByTenSeconds) {
  BuildArena();
  // The cover is 0.5 m deep, so the face towards the spawner is at z = -0.25, nearly 8 m from the
  // throw.
  Cover({0, 1, 0}, {10, 2, 0.5f});
  MoveRobot({15, 0, -18});
  Build(
      R"([{ "name": "Spawner", "position": [0, 1, -8], "components": [ { "type": "SlasherBossSpawner", "fields": {
      "_bladeTemplate": "Prefabs/Enemies/Hazards/SlasherBlade" } } ] }])");
  auto* spawner = engine->FindObjectsOfType<SlasherBossSpawner>().back();

  // Off the cover: a new leg back the way it came, from the bounce point.
  const float thrownAt = engine->GameTime();
  pb::Handle<SlasherBlade> blade = spawner->SpawnBlade({0, 0, 1});
  RunUntil([&] { return blade && blade->Direction().z < 0; }, 3);
  ASSERT_TRUE(blade);
  EXPECT_NEAR(blade->Direction().z, -1, 1e-3f);
  EXPECT_GT(blade->Origin().z, -1.5f) << "the leg starts at the cover";
  // Distance counts from the start of the current leg, so it is close to zero again just after the
  // bounce.
  EXPECT_LT(blade->Distance(), 0.2f);
  float gone = RunUntil([&] { return !blade; }, 11);
  EXPECT_FALSE(blade);
  // The life runs from the throw; a bounce does not start it again.
  EXPECT_NEAR(gone - thrownAt, 10, 0.05f) << "10 s after its throw";

  // Into the robot, where the weave crosses the centre line: one hit of the blade damage,
  // hidden at once, removed 5 s later.
  MoveRobot({0, 0, -8 + pb::Mathf::PI / stats.BladeFrequency});
  // With a period of 12.57 m the robot stands half a period out, 6.28 m from the spawner at z =
  // -1.72, and so in front of the cover.
  pb::Handle<SlasherBlade> hitter = spawner->SpawnBlade({0, 0, 1});
  RunUntil([&] { return hitter && hitter->Hit(); }, 3);
  ASSERT_TRUE(hitter);
  EXPECT_TRUE(hitter->Hit());
  const float hitAt = engine->GameTime();
  EXPECT_FLOAT_EQ(RobotLost(), stats.GetBladeDamage());
  // The model goes dark while the object lives on, which is why the handle still holds here.
  EXPECT_FALSE(hitter->GetGameObject().Find("Model")->ActiveSelf());
  float removed = RunUntil([&] { return !hitter; }, 6);
  EXPECT_NEAR(removed - hitAt, 5, 0.05f);
  EXPECT_FLOAT_EQ(RobotLost(), stats.GetBladeDamage()) << "once";
}

TEST_F(SlasherBossTest, AWhirlwindEndsOnItsHitWithAKnockbackOrAtTheThirdEdgeAndRestsUninterrupted) {
  struct Case {
    const char* name;
    pb::Vector3 robot;
    bool hits;
  };
  for (Case c : {Case{"at the robot", {0, 0, -6}, true}, Case{"out of reach", {0, 0, -200}, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Arena();
    MoveRobot({0, 0, -6});
    SlasherBoss* boss = Boss({0, 0, 4});
    // Moved after placement: the boss is set facing a robot at z = -6 in both cases, and only then
    // does the second robot go out of reach.
    MoveRobot(c.robot);
    boss->SwitchState(boss->WhirlwindState);
    const float start = engine->GameTime();
    Seconds(0.7f);
    EXPECT_LT(pb::Vec3::Distance(Pos(*boss), {0, 0, 4}), 0.1f) << "spinning up in place";
    auto* blades = boss->GetGameObject().GetComponentInChildren<SlasherBossBlades>();
    EXPECT_TRUE(blades->Attacking);
    int lastBounces = 0;
    std::vector<pb::Vector3> legs;
    // The six second cap ends the loop if the whirlwind never does; the cast below then finds no
    // rest and the test stops.
    while (boss->CurrentState() == boss->WhirlwindState && engine->GameTime() - start < 6) {
      Frame();
      if (boss->WhirlwindState->Bounces() != lastBounces) {
        lastBounces = boss->WhirlwindState->Bounces();
        legs.push_back(boss->WhirlwindState->Direction());
      }
    }
    // The cast gives null for a state of another type, so this also proves that the whirlwind
    // leads into a rest.
    auto* rest = dynamic_cast<SlasherBossCooldown*>(boss->CurrentState().get());
    ASSERT_NE(rest, nullptr);
    EXPECT_FLOAT_EQ(rest->Cooldown(), 3);
    EXPECT_FALSE(rest->MeleeInterrupts());
    EXPECT_FALSE(blades->Attacking);
    if (c.hits) {
      EXPECT_FLOAT_EQ(RobotLost(), stats.GetWhirlwindDamage());  // the push is the harness fight's
    } else {
      EXPECT_EQ(lastBounces, stats.WhirlwindMaxBounces) << "ends at the third edge";
      EXPECT_LT(engine->GameTime() - start, 5);
      EXPECT_FLOAT_EQ(RobotLost(), 0);
      // A rest after a whirlwind is not cut short by a near robot.
      MoveRobot(Pos(*boss) + pb::Vector3{0, 0, 1.5f});
      // One second is well inside the three second rest, and 1.5 m is close enough to start a
      // melee from idle, so staying put shows the rest ignores the robot.
      Seconds(1);
      EXPECT_EQ(boss->CurrentState().get(), rest);
    }
  }
}

TEST_F(SlasherBossTest, TheMeleeWindUpLastsThreeEighthsOfASecondAndStrikesOnlyARobotStillWithinThreeMetres) {
  struct Case {
    const char* name;
    float stepTo;  // ground metres from the boss right after the wind-up began
    bool struck;
  };
  for (Case c : {Case{"stays close", 2.8f, true}, Case{"walks away", 3.5f, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Arena();
    MoveRobot({0, 0, -8});
    SlasherBoss* boss = Boss({0, 0, 0});
    MoveRobot({0, 0, -2});
    boss->SwitchState(boss->IdleState);
    Frame();
    ASSERT_EQ(boss->CurrentState(), boss->MeleeState) << "within 2.5 m";
    const float start = engine->GameTime();
    // 2.8 m lies between the two ranges: beyond the 2.5 m that starts a melee, yet within the 3 m
    // the strike allows. 3.5 m is outside both.
    MoveRobot({0, 0, -c.stepTo});
    // Stops at the strike or when the melee is left, whichever comes first, so one time serves
    // both cases.
    float struckAt = RunUntil([&] { return RobotLost() > 0 || boss->CurrentState() != boss->MeleeState; }, 1);
    if (c.struck) {
      EXPECT_NEAR(struckAt - start, 0.375f, 1.5f / 60);
      EXPECT_FLOAT_EQ(RobotLost(), stats.GetMeleeDamage());
      EXPECT_EQ(boss->CurrentState(), boss->MeleeState) << "the 1.25 s after the strike";
      float back = RunUntil([&] { return boss->CurrentState() != boss->MeleeState; }, 2);
      EXPECT_NEAR(back - struckAt, 1.25f, 1.5f / 60);
    } else {
      EXPECT_FLOAT_EQ(RobotLost(), 0);
      EXPECT_LT(struckAt - start, 2.0f / 60) << "abandoned at once";
    }
  }
}

TEST_F(SlasherBossTest, ANearRobotCutsTheRestAfterAThrowShortButNotTheRestAfterAWhirlwind) {
  struct Case {
    const char* name;
    float cooldown;
    bool interrupts;
  };
  for (Case c : {Case{"after a throw", 2, true}, Case{"after a whirlwind", 3, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Arena();
    MoveRobot({0, 0, -8});
    SlasherBoss* boss = Boss({0, 0, 0});
    // The reference is kept because the checks below compare identity: the boss must still be in
    // this very rest, not in another one like it.
    EnemyStateRef rest = boss->Rest(c.cooldown, c.interrupts);
    boss->SwitchState(rest);
    const float restedAt = engine->GameTime();
    // With the robot 8 m away the rest must hold in both cases, so a later change is down to the
    // robot coming near.
    Seconds(0.5f);
    EXPECT_EQ(boss->CurrentState(), rest);
    MoveRobot({0, 0, -2});
    Frames(2);  // the rest hands over to idle, which chooses in its first frame
    if (c.interrupts) {
      EXPECT_EQ(boss->CurrentState(), boss->MeleeState) << "the melee at once";
    } else {
      EXPECT_EQ(boss->CurrentState(), rest);
      float over = RunUntil([&] { return boss->CurrentState() != rest; }, 3);
      EXPECT_NEAR(over - restedAt, c.cooldown, 1.5f / 60);
      // The rest has just handed over to idle, which needs a frame of its own to choose the melee.
      Frame();
      EXPECT_EQ(boss->CurrentState(), boss->MeleeState) << "idle, then the melee";
    }
  }
}

TEST_F(SlasherBossTest, TheBodyBladesSpinApartFromTheBodyAndSpeedUpGlowAndSoundWhileAttacking) {
  Arena();
  SlasherBoss* boss = Boss({0, 0, 0});
  auto* blades = boss->GetGameObject().GetComponentInChildren<SlasherBossBlades>();
  pb::GameObject* bone = boss->GetGameObject().Find("Model")->Find("BladesBone");
  ASSERT_NE(bone, nullptr);
  auto check = [&] {
    const float yaw = boss->GetTransform().GetEulerAngles().y;
    // The body's yaw is taken off the blades' own angle, so turning the boss does not drag the
    // blades along. With the blades at 100 and the body at 37, the local angle is 63.
    const pb::Quaternion expected = pb::Quat::Euler(-90, 0, blades->RotationZ() - yaw);
    EXPECT_LT(pb::Quat::Angle(bone->GetTransform().GetLocalRotation(), expected), 0.05f);
  };
  for (float yaw : {0.0f, 37.0f, 200.0f}) {
    boss->GetTransform().SetRotation(pb::Quat::Euler(0, yaw, 0));
    Frame();
    check();
  }
  EXPECT_FLOAT_EQ(blades->Speed(), stats.BladesLowSpeed);
  auto* audio = boss->GetGameObject().GetComponentInChildren<pb::AudioSource>();
  EXPECT_FLOAT_EQ(audio->Volume, 0);
  blades->Attacking = true;
  // Half of a 0.75 s ramp: the speed is midway between low and high and the volume is at 0.5. The
  // next half second takes both past the end of the ramp, where they hold at their limits.
  Seconds(0.375f);
  EXPECT_NEAR(blades->Speed(), (stats.BladesLowSpeed + stats.BladesHighSpeed) / 2, 10);
  EXPECT_NEAR(audio->Volume, 0.5f, 0.03f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(blades->Speed(), stats.BladesHighSpeed);
  EXPECT_FLOAT_EQ(audio->Volume, 1);
  EXPECT_TRUE(blades->Glowing());
  auto* renderer = bone->GetComponent<pb::Renderer>();
  Seconds(1.5f);
  EXPECT_EQ(renderer->GetVisibleColor("_EmissionColor", 1), pb::Color(1, 0.35f, 0.1f, 1))
      << "glowing after 1.5 s";
  blades->Attacking = false;
  Seconds(1.6f);
  EXPECT_EQ(renderer->GetVisibleColor("_EmissionColor", 1), pb::Color(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(blades->Speed(), stats.BladesLowSpeed);
  // Checked again because the blades have spun at changing speeds since the first check.
  check();
}

TEST_F(SlasherBossTest,
       AHitThatLeavesTheBossStandingPlaysItsDamagedFeedbackAndTheKillingHitOnlyItsDestroyed) {
  Arena();
  SlasherBoss* boss = Boss({0, 0, 0});
  Health(*boss).TakeDamage(EnemyDamage(10, {0, 0, 1}, EnemyDamageSource::Primary, 0));
  EXPECT_EQ(Plays("DamagedFx"), 1);
  EXPECT_EQ(Plays("DestroyedFx"), 0);
  Health(*boss).TakeDamage(EnemyDamage(1e6f, {0, 0, 1}, EnemyDamageSource::Primary, 0));
  // Still 1 from the first hit: the killing blow adds no damaged feedback.
  EXPECT_EQ(Plays("DamagedFx"), 1);
  EXPECT_EQ(Plays("DestroyedFx"), 1);
}

}  // namespace
}  // namespace enemiestest
