// The missile boss: the barrage's aim and count, the charge's brake, hit and edge, the choice
// between them, the pauses the attacks leave, and the single missiles while a boss wave's
// minions live.

#include <optional>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/MissileBoss/MissileBoss.h"
#include "enemies/common/MissileBossMissile.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "level/BossWave.h"
#include "platform/core/Log.h"
#include "player/PlayerMovement.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Drives the boss by hand: the tests park it with Hold, then switch it into the state they
// examine, so what they measure doesn't depend on what the idle state would have picked.
class MissileBossTest : public EnemyTest {
 protected:
  /// An active missile boss at `at` facing `yaw` (the robot when none), which knows the robot;
  /// it has run one frame.
  MissileBoss* Boss(const pb::Vector3& at, std::optional<float> yaw = std::nullopt) {
    // FacingRobot looks at where the robot stands now, so MoveRobot has to come before Boss. A yaw
    // of 0 still counts as given, because the optional is tested and not the number.
    return PlaceEnemy<MissileBoss>("Prefabs/Enemies/MissileBoss", at,
                                   yaw ? pb::Quat::Euler(0, *yaw, 0) : FacingRobot(at));
  }
  // Counts exploded missiles too as long as their objects exist, so within a short test the number
  // grows with each launch and the tests can read a rise as a shot.
  int Missiles() const { return static_cast<int>(engine->FindObjectsOfType<MissileBossMissile>().size()); }
  pb::GameObject* RaiseWave(const pb::Vector3& at) {
    // Raises the spawn event by hand with one droid's instance ID, so that droid is the whole
    // wave. The caller gets its object back in order to kill it and end the wave.
    TrainingDroid* droid = Droid(at);
    BossWave::OnSpawned.Raise({droid->GetGameObject().GetInstanceID()});
    return &droid->GetGameObject();
  }
  /// Keeps the boss in its idle stance until the test lets it choose.
  static void Hold(MissileBoss& boss) {
    // 1000 s outlasts the waits in these tests, which run to 10 s at most. A test that wants the
    // boss to choose again has to set the cooldown back to 0 itself.
    boss.IdleState->Cooldown = 1000;
    boss.SwitchState(boss.IdleState);
  }
};

TEST_F(MissileBossTest, TheBarrageWaitsForFifteenDegreesAndEndsOnTheFrameOfItsSixthMissile) {
  BuildArena();
  MoveRobot({0, 0, -6});
  MissileBoss* boss = Boss({0, 0, 6}, 0.0f);  // facing away from the robot
  Hold(*boss);
  boss->SwitchState(boss->HeavyAttackState);
  std::vector<float> fired;
  int seen = 0;
  std::optional<float> firstAngle;
  const float start = engine->GameTime();
  // Leaving the barrage ends the loop, so the game time after it is the frame of the state change,
  // which is compared with the last shot below. The 10 s limit ends the loop if the boss never
  // leaves.
  while (boss->CurrentState() == boss->HeavyAttackState && engine->GameTime() - start < 10) {
    Frame();
    if (Missiles() > seen) {
      fired.push_back(engine->GameTime());
      // The angle is taken on the frame the first missile appears. The boss starts 180 degrees
      // off, so this shows how far it had turned when it was allowed to fire.
      if (!firstAngle)
        firstAngle = Vector3Extensions::GroundAngle(boss->GetTransform().Forward(),
                                                    robot->GetTransform().GetPosition() - Pos(*boss));
    }
    seen = Missiles();
  }
  ASSERT_EQ(fired.size(), 6u);
  ASSERT_TRUE(firstAngle);
  EXPECT_LT(*firstAngle, 15);
  EXPECT_GT(*firstAngle, 10) << "not a frame later than needed";
  // The tolerance is 0.025 s, one and a half frames at 60 frames a second, since a shot is noticed
  // only at the end of a frame.
  for (size_t i = 1; i < fired.size(); ++i) EXPECT_NEAR(fired[i] - fired[i - 1], 0.75f, 1.5f / 60) << i;
  EXPECT_EQ(boss->CurrentState(), boss->IdleState);
  EXPECT_NEAR(engine->GameTime(), fired.back(), 1e-4f) << "without waiting for the last interval";
  // The missiles land around the robot and hurt it there.
  for (auto* missile : engine->FindObjectsOfType<MissileBossMissile>()) {
    // The robot never moves in this test, so its starting spot serves as the centre of the spread.
    EXPECT_LE(Vector3Extensions::GroundDistance(missile->Data.Destination, {0, 0, -6}), 4.5f + 1e-3f);
    EXPECT_FLOAT_EQ(missile->Data.Damage, 25);
    EXPECT_FLOAT_EQ(missile->Data.Radius, 1.75f);
    EXPECT_FLOAT_EQ(missile->Data.Speed, 7);
    EXPECT_FLOAT_EQ(missile->Data.MaxDistance, 14);
  }
}

TEST_F(MissileBossTest, AChargeBrakesAtTheRememberedSpotHitsARobotItReachesOnceAndStopsAtTheMeshEdge) {
  struct Case {
    const char* name;
    pb::Vector3 boss;
    float yaw;
    pb::Vector3 robotAtStart;
    std::optional<pb::Vector3> robotMovesTo;  // after the charge started
    bool hits;
  };
  // In the first case the robot leaves the line of the charge after it began. In the last, the
  // remembered spot at z = -24 lies past the floor's edge at z = -20, so the boss can't reach it.
  for (Case c :
       {Case{"the robot stepped aside", {0, 0, 8}, 180, {0, 0, -4}, pb::Vector3{6, 0, 6}, false},
        Case{"the robot stays", {0, 0, 8}, 180, {0, 0, -4}, std::nullopt, true},
        Case{"the spot beyond the edge", {0, 0, -12}, 180, {0, 0, -24}, pb::Vector3{8, 0, -10}, false}}) {
    SCOPED_TRACE(c.name);
    // Rebuilds the fixture by hand to give each case a fresh scene. The framework has already run
    // SetUp once before the body and runs TearDown after it, so the calls stay paired.
    TearDown();
    SetUp();
    BuildArena();
    robot->AddComponent<PlayerMovement>();  // takes the push
    MoveRobot(c.robotAtStart);
    MissileBoss* boss = Boss(c.boss, c.yaw);
    Hold(*boss);
    boss->SwitchState(boss->ChargeState);
    // Read before the robot moves. The later distance to this spot shows that the charge keeps its
    // first target and doesn't follow the robot.
    const pb::Vector3 spot = boss->ChargeState->TargetPosition();
    if (c.robotMovesTo) MoveRobot(*c.robotMovesTo);
    pb::LogCapture log;
    const pb::Vector3 robotBefore = robot->GetTransform().GetPosition();
    bool braked = false;
    std::optional<pb::Vector3> brakedAt;
    float topSpeed = 0;
    RunUntil(
        [&] {
          // Latched with |=, so a brake that lasts a few frames still counts afterwards. The
          // position is stored on the first braking frame alone.
          braked |= boss->ChargeState->Stopping();
          if (braked && !brakedAt) brakedAt = Pos(*boss);
          topSpeed = std::max(topSpeed, boss->ChargeState->AttackSpeed());
          return boss->ChargeState->Stopped();
        },
        5);
    ASSERT_TRUE(boss->ChargeState->Stopped());
    EXPECT_GT(topSpeed, 10);
    if (c.hits) {
      EXPECT_EQ(log.Count("Robot hit: 40 (Default)"), 1);
    } else {
      // Searches without an amount, so a hit of any size fails the cases in which the robot should
      // be missed.
      EXPECT_EQ(log.Count("Robot hit:"), 0);
    }
    if (std::string(c.name) == "the robot stepped aside") {
      ASSERT_TRUE(brakedAt);
      EXPECT_LT(pb::Vec3::Distance(*brakedAt, spot), 1.5f) << "the brake starts at the spot";
      EXPECT_GT(pb::Vec3::Distance(Pos(*boss), *brakedAt), 5) << "and runs on from its speed";
    }
    if (std::string(c.name) == "the spot beyond the edge") {
      // The edge stops the boss before it gets to the spot, so the braking phase never begins. It
      // must come to rest between z = -20 and z = -18.
      EXPECT_FALSE(braked);
      EXPECT_GT(Pos(*boss).z, -20) << "on the floor";
      EXPECT_LT(Pos(*boss).z, -18) << "at its edge";
    }
    // It stands for the stop time, then idles for the charge's cooldown.
    const float stoppedAt = engine->GameTime();
    RunUntil([&] { return boss->CurrentState() == boss->IdleState; }, 2);
    EXPECT_NEAR(engine->GameTime() - stoppedAt, 0.5f, 1.5f / 60);
    if (c.hits) {
      // Counted again after the standing time, so a second hit from a boss that rests against the
      // robot would show.
      EXPECT_EQ(log.Count("Robot hit:"), 1) << "once";
      EXPECT_GT(Vector3Extensions::GroundDistance(robot->GetTransform().GetPosition(), robotBefore), 0.5f)
          << "knocked back";
    }
  }
}

TEST_F(MissileBossTest, ChargesAndBarragesAlternateAndABlockedChargeBecomesABarrage) {
  // The box is 3 m wide and centred at the origin, covering x from -1.5 to 1.5 across the straight
  // lane from z = 6 to z = -6.
  std::string cover = R"({ "name": "Cover", "layer": "Covers", "position": [0, 0.75, 0], "components": [
      { "type": "BoxCollider", "fields": { "Size": [3, 1.5, 1] } } ] })";
  BuildArena(cover);
  MoveRobot({0, 0, -6});
  MissileBoss* boss = Boss({0, 0, 6});
  Hold(*boss);
  // Sets the turn explicitly, so the barrage that follows can only come from the blocked lane and
  // not from the alternation.
  boss->IdleState->SetChargeNext(true);
  boss->IdleState->Cooldown = 0;
  boss->SwitchState(boss->HeavyAttackState);  // leave the idle and come back: the pause is over
  boss->SwitchState(boss->IdleState);
  Frame();
  EXPECT_EQ(boss->CurrentState(), boss->HeavyAttackState) << "no lane past the cover";
  EXPECT_TRUE(boss->IdleState->ChargeNext()) << "the charge is still next";
  // The line from (0, 6) to (8, -6) passes z = 0 at x = 4, well clear of the cover, which ends at
  // x = 1.5.
  MoveRobot({8, 0, -6});
  Hold(*boss);
  boss->IdleState->Cooldown = 0;
  boss->SwitchState(boss->HeavyAttackState);
  boss->SwitchState(boss->IdleState);
  Frame();
  EXPECT_EQ(boss->CurrentState(), boss->AimState) << "a clear lane";
  EXPECT_FALSE(boss->IdleState->ChargeNext());
  // The aim line shows once the boss faces the robot, then the charge follows.
  RunUntil([&] { return boss->CurrentState() == boss->ChargeState; }, 3);
  EXPECT_EQ(boss->CurrentState(), boss->ChargeState);
  // Two waits in a row: first for the charge to end in the idle state, then for the idle state to
  // make its next choice.
  RunUntil([&] { return boss->CurrentState() == boss->IdleState; }, 4);
  RunUntil([&] { return boss->CurrentState() != boss->IdleState; }, 4);
  EXPECT_EQ(boss->CurrentState(), boss->HeavyAttackState) << "a barrage after a charge";
  EXPECT_TRUE(boss->IdleState->ChargeNext());
}

TEST_F(MissileBossTest, EachAttackLeavesItsPauseForTheIdle) {
  struct Case {
    const char* name;
    int attack;  // 0 charge, 1 barrage, 2 single missiles
    float pause;
  };
  for (Case c : {Case{"charge", 0, 0.75f}, Case{"barrage", 1, 1.25f}, Case{"single missiles", 2, 1.25f}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena();
    MoveRobot({0, 0, -6});
    MissileBoss* boss = Boss({0, 0, 6});
    Hold(*boss);
    // Takes away the 1000 s set by Hold, so the pause measured at the end can only come from the
    // attack.
    boss->IdleState->Cooldown = 0;
    pb::GameObject* minion = nullptr;
    if (c.attack == 0) boss->SwitchState(boss->ChargeState);
    if (c.attack == 1) boss->SwitchState(boss->HeavyAttackState);
    if (c.attack == 2) {
      // Single missiles need a living wave. The second Hold starts the case from the idle state
      // again, whatever the event made the boss do.
      minion = RaiseWave({-8, 0, 12});
      Hold(*boss);
      boss->IdleState->Cooldown = 0;
      boss->SwitchState(boss->LightAttackState);
    }
    EnemyStateRef attack = boss->CurrentState();
    if (minion) {
      // Three seconds reach past the first single missile, due after 2 s. This attack lasts as
      // long as the wave, so the minion's death has to end it, while the other two end by
      // themselves.
      Seconds(3);
      Health(*minion->GetComponent<Enemy>())
          .TakeDamage(EnemyDamage(1e6f, {0, 0, 1}, EnemyDamageSource::Primary, 0));
    }
    RunUntil([&] { return boss->CurrentState() != attack; }, 10);
    ASSERT_EQ(boss->CurrentState(), boss->IdleState);
    const float idleAt = engine->GameTime();
    RunUntil([&] { return boss->CurrentState() != boss->IdleState; }, 3);
    EXPECT_NEAR(engine->GameTime() - idleAt, c.pause, 1.5f / 60);
  }
}

TEST_F(MissileBossTest, AWaveTurnsTheBarrageIntoSingleMissilesNearTheRobotUntilItsLastMinionDies) {
  BuildArena();
  MoveRobot({0, 0, -6});
  MissileBoss* boss = Boss({0, 0, 6});
  Hold(*boss);
  boss->SwitchState(boss->HeavyAttackState);
  // Lets the barrage get under way, so the wave interrupts it rather than preceding it.
  Seconds(1);
  pb::GameObject* minion = RaiseWave({-8, 0, 12});
  Frame();
  ASSERT_EQ(boss->CurrentState(), boss->LightAttackState);
  // Missiles of the interrupted barrage are already in the count and must not be taken for single
  // ones.
  const int before = Missiles();
  const float lightAt = engine->GameTime();
  std::vector<float> fired;
  int seen = before;
  // The shots come at 2, 4.5 and 7 s and a fourth would be due at 9.5 s, so 7.6 s holds exactly
  // three.
  while (engine->GameTime() - lightAt < 7.6f) {
    Frame();
    if (Missiles() > seen) fired.push_back(engine->GameTime() - lightAt);
    seen = Missiles();
  }
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_NEAR(fired[0], 2, 1.5f / 60);
  EXPECT_NEAR(fired[1], 4.5f, 1.5f / 60);
  EXPECT_NEAR(fired[2], 7, 1.5f / 60);
  for (auto* missile : engine->FindObjectsOfType<MissileBossMissile>()) {
    // Looks at missiles still in flight and passes over exploded ones. Barrage missiles may aim up
    // to 4.5 m from the robot and would break the 3 m limit, but they have had over 7 s to land.
    if (missile->Active()) {
      EXPECT_LE(Vector3Extensions::GroundDistance(missile->Data.Destination, {0, 0, -6}), 3.001f);
    }
  }
  Health(*minion->GetComponent<Enemy>())
      .TakeDamage(EnemyDamage(1e6f, {0, 0, 1}, EnemyDamageSource::Primary, 0));
  Frame();
  EXPECT_EQ(boss->CurrentState(), boss->IdleState);
}

}  // namespace
}  // namespace enemiestest
