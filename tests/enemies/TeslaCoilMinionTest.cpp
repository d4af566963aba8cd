// The tesla coil minion: its strike's reach and recoil, its pauses, sight, and a strike that
// lands after the level let it go.

#include <optional>
#include <string>

#include "EnemyFixture.h"
#include "enemies/TeslaCoilMinion/TeslaCoilMinion.h"
#include "enemies/common/EnemySwarmManager.h"
#include "enemies/core/EnemyKnockback.h"
#include "foundation/geometry/Vector3Extensions.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Tests the minion together with the swarm manager that calls minions to strike one at a time.
// Arena() adds that manager to the robot, AwaitCall() steps until it names the minion, and the
// tests then land or withhold the strike by hand.
class TeslaCoilMinionTest : public EnemyTest {
 protected:
  // Must run again after each SetUp(), because the manager belongs to the robot of that arena and
  // the old pointer does not carry over.
  void Arena(const std::string& extra = "") {
    BuildArena(extra);
    manager = robot->AddComponent<MinionSwarmManager>();
  }

  /// An active tesla coil minion at `at` facing the robot, which it knows.
  TeslaCoilMinion* Minion(const pb::Vector3& at) {
    return PlaceEnemy<TeslaCoilMinion>("Prefabs/Enemies/TeslaCoilMinion", at, FacingRobot(at));
  }
  /// Steps until the minion is in its attack state and called.
  void AwaitCall(TeslaCoilMinion& minion) {
    for (int i = 0; i < 120 && manager->CurrentEnemy() != minion.InstanceID(); ++i) Frame();
    // An assert in a helper leaves just the helper, so the calling test goes on after a failure
    // here. The wait before it is at most 120 frames.
    ASSERT_EQ(manager->CurrentEnemy(), minion.InstanceID());
  }

  MinionSwarmManager* manager = nullptr;
};

TEST_F(TeslaCoilMinionTest, AStrikeInReachShocksAndRecoilsOneOutOfReachOnlyConfirmsTheTurn) {
  struct Case {
    float distance;
    float lost;
    bool recoils;
  };
  for (Case c : {Case{2.5f, 15, true}, Case{3.5f, 0, false}}) {
    SCOPED_TRACE(c.distance);
    TearDown();
    SetUp();
    Arena();
    MoveRobot({0, 0, -10});
    TeslaCoilMinion* minion = Minion({0, 0, -8.5f});
    AwaitCall(*minion);
    // The minion may have moved while it waited for its call, so the robot is placed from the
    // minion's present position to make the distance exact.
    pb::Vector3 d = Pos(*minion);
    MoveRobot({d.x, 0, d.z - c.distance});
    minion->OnAttackHit();
    EXPECT_FLOAT_EQ(RobotLost(), c.lost);
    // The id goes back to 0 after a miss too; otherwise the turn would stay with this minion.
    EXPECT_EQ(manager->CurrentEnemy(), 0) << "confirmed";
    EXPECT_EQ(dynamic_cast<EnemyKnockback*>(minion->CurrentState().get()) != nullptr, c.recoils);
  }
}

// Times a push of 2.5 m: at 35 m/s it takes about 0.071 s, at 50 m/s 0.05 s.
TEST_F(TeslaCoilMinionTest, TheRecoilPushesAtThirtyFiveForItselfAConeBlastAtFifty) {
  struct Case {
    const char* name;
    bool recoil;
    float speed;
  };
  for (Case c : {Case{"recoil", true, 35}, Case{"cone blast", false, 50}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Arena();
    MoveRobot({0, 0, -10});
    TeslaCoilMinion* minion = Minion({0, 0, -8});
    Frame();
    const pb::Vector3 from = Pos(*minion);
    if (c.recoil)
      minion->DealDamage();
    else
      Health(*minion).TakeDamage(EnemyDamage(1, {0, 0, 1}, EnemyDamageSource::Shotgun, {0, 0, 2.5f}, 0));
    ASSERT_NE(dynamic_cast<EnemyKnockback*>(minion->CurrentState().get()), nullptr);
    const float start = engine->GameTime();
    // The two pushes differ by about 0.021 s, little more than one frame of 1/60 s, so frames of
    // 1/600 s are used to tell them apart.
    constexpr float dt = 1.0f / 600;
    // Stops 1 mm short of the full distance to allow for rounding, and after 1 s if the push never
    // gets there.
    while (Vector3Extensions::GroundDistance(from, Pos(*minion)) < 2.5f - 1e-3f &&
           engine->GameTime() - start < 1)
      Frame(dt);
    EXPECT_NEAR(engine->GameTime() - start, 2.5f / c.speed, 2 * dt);
  }
}

// The pause belongs to the return from an attack, so the test first lets the minion reach its
// attack state and then moves the robot away to send it back.
TEST_F(TeslaCoilMinionTest, TheFirstApproachHasNoPauseEveryLaterChaseStartsWithOnePointFiveSeconds) {
  Arena();
  MoveRobot({0, 0, -10});
  TeslaCoilMinion* minion = Minion({0, 0, -4});
  EXPECT_FALSE(minion->ChaseState->Pausing());
  for (int i = 0; i < 180 && minion->CurrentState() != minion->AttackState; ++i) Frame();
  ASSERT_EQ(minion->CurrentState(), minion->AttackState);
  MoveRobot({0, 0, -18});  // out of its range: back to the chase
  Frame();
  ASSERT_EQ(minion->CurrentState(), minion->ChaseState);
  const float start = engine->GameTime();
  const pb::Vector3 at = Pos(*minion);
  while (minion->ChaseState->Pausing() && engine->GameTime() - start < 3) Frame();
  EXPECT_NEAR(engine->GameTime() - start, 1.5f, 1.5f / 60);
  // A quarter of a metre is allowed for movement left over from before the pause.
  EXPECT_LT(Vector3Extensions::GroundDistance(at, Pos(*minion)), 0.25f) << "no chase while it pauses";
  Frames(30);
  EXPECT_GT(Vector3Extensions::GroundDistance(at, Pos(*minion)), 0.5f) << "then it chases";
}

// The robot is closer than the 2.5 m at which a strike lands, so the wall at z -9 between the two
// is what keeps the minion from attacking. Its agent must go on moving to find a way round.
TEST_F(TeslaCoilMinionTest, NearButOutOfSightItChasesInsteadOfAiming) {
  Arena(R"({ "name": "Wall", "layer": "Covers", "position": [0, 1, -9], "components": [
      { "type": "BoxCollider", "fields": { "Size": [3, 2, 0.3] } } ] })");
  MoveRobot({0, 0, -10});
  TeslaCoilMinion* minion = Minion({0, 0, -8.2f});  // 1.8 m away, behind the wall
  for (int i = 0; i < 20; ++i) {
    Frame();
    ASSERT_NE(minion->CurrentState(), minion->AttackState);
  }
  EXPECT_FALSE(minion->NavMeshAgent()->GetIsStopped());
}

TEST_F(TeslaCoilMinionTest, AStrikeThatLandsAfterTheLevelLetItGoDoesNothing) {
  Arena();
  MoveRobot({0, 0, -10});
  TeslaCoilMinion* minion = Minion({0, 0, -8.5f});
  AwaitCall(*minion);
  // Deactivation leaves the minion without a current state, so the strike that follows has to cope
  // with a null one.
  minion->Deactivate();  // the level ends mid-strike
  minion->OnAttackHit();
  EXPECT_FLOAT_EQ(RobotLost(), 0);
  EXPECT_EQ(minion->CurrentState(), nullptr);
}

}  // namespace
}  // namespace enemiestest
