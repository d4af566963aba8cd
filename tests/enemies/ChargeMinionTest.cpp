// The charge minion: its turns and aims, the straight charge, one hit per charge, its bounces
// off the robot and the edges, and chill.

#include <optional>
#include <string>

#include "EnemyFixture.h"
#include "enemies/ChargeMinion/ChargeMinion.h"
#include "enemies/common/EnemySwarmManager.h"
#include "foundation/geometry/Vector3Extensions.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Drives a charge minion through its aim, attack, bounce and chase states and measures times,
// distances and the robot's losses. Tests of the whole cycle let the minion choose its states,
// with a turn manager on the robot. The others enter a state directly with SwitchState, so no turn
// or aim has to come first. Bounce tests fill in the bounce state's speed and direction before
// switching to it, since no charge has supplied them. Cases that compare chill rebuild the world
// for each row.
class ChargeMinionTest : public EnemyTest {
 protected:
  /// The arena; with `turns`, the robot's minion turn manager.
  void Arena(bool turns) {
    BuildArena();
    if (turns) manager = robot->AddComponent<MinionSwarmManager>();
  }

  /// An active charge minion at `at` facing the robot, which it knows.
  ChargeMinion* Minion(const pb::Vector3& at) {
    return PlaceEnemy<ChargeMinion>("Prefabs/Enemies/ChargeMinion", at, FacingRobot(at));
  }

  static bool AimSounding(ChargeMinion& m) {
    return m.GetGameObject().GetComponentInChildren<ExplosiveDroidFeedback>()->Playing();
  }
  static bool AimLineShown(ChargeMinion& m) {
    return !m.GetGameObject().GetComponentInChildren<EnemyAimLine>()->Hidden();
  }

  // A component of the robot, so it lives no longer than the robot does; null unless Arena(true)
  // ran.
  MinionSwarmManager* manager = nullptr;
};

// The robot stands 5 m straight ahead, so the first aim needs no turning and its delay shows the
// cooldown alone.
TEST_F(ChargeMinionTest, TheFirstAimStartsAtOnceLaterOnesFiveSecondsAfterTheAimStateBeganOneHitACharge) {
  Arena(true);
  MoveRobot({0, 0, -13});
  ChargeMinion* minion = Minion({0, 0, -8});
  struct Aim {
    float entered;
    std::optional<float> aimed;
    float lostBefore;
  };
  std::vector<Aim> aims;
  std::vector<float> charges;  // the robot's loss after each charge
  EnemyStateRef last = minion->CurrentState();
  // Sixteen seconds at most at 60 frames a second; the loop ends early when a third aim state
  // begins, by which time two charges can have finished.
  for (int i = 0; i < 60 * 16 && aims.size() < 3; ++i) {
    Frame();
    const float now = engine->GameTime();
    EnemyStateRef state = minion->CurrentState();
    if (state != last) {
      if (state == minion->AimState) aims.push_back({now, std::nullopt, RobotLost()});
      // Recorded on leaving the attack state, so a second hit within the same charge would show up
      // in the figure.
      if (last == minion->AttackState) charges.push_back(RobotLost());
      last = state;
    }
    // Checked after the state change, so an aim that begins in the frame its state was entered
    // gets a delay of 0.
    if (!aims.empty() && !aims.back().aimed && minion->AimState->Aiming()) aims.back().aimed = now;
  }
  ASSERT_GE(aims.size(), 2u);
  ASSERT_TRUE(aims[0].aimed && aims[1].aimed);
  EXPECT_LE(*aims[0].aimed - aims[0].entered, 1.5f / 60) << "facing the robot: at once";
  EXPECT_NEAR(*aims[1].aimed - aims[1].entered, 5, 1.5f / 60) << "the cooldown from the aim state's start";
  ASSERT_GE(charges.size(), 1u);
  EXPECT_FLOAT_EQ(charges[0], 20) << "one hit of the base damage";
  if (charges.size() >= 2) {
    // Losses add up over the run: 20 after the first charge and 20 more after the second.
    EXPECT_FLOAT_EQ(charges[1], 40);
  }
}

TEST_F(ChargeMinionTest, SightLostWhileAimingHidesTheLineStopsTheSoundAndChasesAgain) {
  Arena(true);
  MoveRobot({0, 0, -13});
  ChargeMinion* minion = Minion({0, 0, -8});
  for (int i = 0; i < 30 && !minion->AimState->Aiming(); ++i) Frame();
  ASSERT_EQ(minion->CurrentState(), minion->AimState);
  EXPECT_TRUE(AimLineShown(*minion));
  EXPECT_TRUE(AimSounding(*minion));
  // The box spans z from -10.7 to -10.3 and stands 2 m high from the floor, so it cuts the line
  // between the minion at -8 and the robot at -13.
  Build(R"([{ "name": "Cover", "layer": "Covers", "position": [0, 1, -10.5], "components": [
      { "type": "BoxCollider", "fields": { "Size": [4, 2, 0.4] } } ] }])");
  Frames(2);
  EXPECT_EQ(minion->CurrentState(), minion->ChaseState);
  EXPECT_FALSE(AimLineShown(*minion));
  EXPECT_FALSE(AimSounding(*minion));
}

TEST_F(ChargeMinionTest, ARobotThatStepsAsideIsNotFollowedTheMinionBrakesShortOfItsPointAndChases) {
  Arena(false);
  MoveRobot({0, 0, -2});
  ChargeMinion* minion = Minion({0, 0, 6});
  minion->SwitchState(minion->AttackState);  // charges at (0, 0, -2)
  MoveRobot({4, 0, -2});                     // aside at once
  std::optional<float> brakedAt;
  float maxX = 0;
  for (int i = 0; i < 60 * 3 && minion->CurrentState() == minion->AttackState; ++i) {
    Frame();
    if (!brakedAt && minion->AttackState->Stopping()) brakedAt = Pos(*minion).z;
    maxX = std::max(maxX, std::abs(Pos(*minion).x));
  }
  ASSERT_TRUE(brakedAt);
  // The point is z = -2, so braking is due at -1. Near 25 m/s a frame covers about 0.42 m, and the
  // position is sampled once a frame, hence the half metre of tolerance.
  EXPECT_NEAR(*brakedAt, -1, 0.5f) << "braking begins 1 m before the point";
  EXPECT_EQ(minion->CurrentState(), minion->ChaseState) << "braked to a stop: no bounce";
  EXPECT_FLOAT_EQ(RobotLost(), 0);
  EXPECT_LT(maxX, 0.01f) << "straight on";
}

TEST_F(ChargeMinionTest, ItBouncesOffTheRobotOnceUntilItMeetsAnEdge) {
  Arena(false);
  MoveRobot({0, 0, 0});
  ChargeMinion* minion = Minion({0, 0, 1.2f});
  ChargeMinionBounce& bounce = *minion->BounceState;
  bounce.BounceSpeed = 5;
  // Pointing away to begin with means that -1 can come only from a bounce. The reversal follows
  // from being in range, not from heading at the robot.
  bounce.BounceDirection = {0, 0, 1};  // away from the robot, within its 1.5 m
  bounce.PlayerBounce = false;
  minion->SwitchState(minion->BounceState);
  Frame();
  EXPECT_TRUE(bounce.PlayerBounce);
  EXPECT_FLOAT_EQ(bounce.BounceDirection.z, -1) << "off the robot";
  // The minion is still close to the robot in these frames; PlayerBounce, now true, is what keeps
  // the direction from flipping back.
  Frames(3);
  EXPECT_FLOAT_EQ(bounce.BounceDirection.z, -1) << "once";

  // Near the floor's edge (the mesh's at 19.5), heading out: reflected, free to bounce off
  // the robot again.
  MoveRobot({0, 0, -18});
  ChargeMinion* other = Minion({0, 0, 18.8f});
  ChargeMinionBounce& edge = *other->BounceState;
  edge.BounceSpeed = 5;
  edge.BounceDirection = {0, 0, 1};
  // Starts as true so that the edge can be seen clearing it. The robot is 36.8 m away and cannot
  // cause this reflection.
  edge.PlayerBounce = true;
  other->SwitchState(other->BounceState);
  Frame();
  EXPECT_NEAR(edge.BounceDirection.z, -1, 1e-4f);
  EXPECT_FALSE(edge.PlayerBounce);
}

TEST_F(ChargeMinionTest, ABounceFromTwentyLastsAnEighthOfASecondOverOneAndAThirdMetresChillShortensIt) {
  struct Case {
    bool chilled;
    float distance;
  };
  // Losing 150 m/s each second, 20 m/s is gone in 0.133 s, over 20 * 0.133 / 2 = 1.33 m. Chill
  // scales the distance to 0.8 m but leaves the duration alone.
  for (Case c : {Case{false, 20.0f * (20.0f / 150) / 2}, Case{true, 0.6f * 20.0f * (20.0f / 150) / 2}}) {
    SCOPED_TRACE(c.chilled);
    TearDown();
    SetUp();
    Arena(false);
    ChargeMinion* minion = Minion({0, 0, 0});
    if (c.chilled) Health(*minion).ChillStart(5);
    Frame();
    ChargeMinionBounce& bounce = *minion->BounceState;
    bounce.BounceSpeed = 20;
    bounce.BounceDirection = {1, 0, 0};
    minion->SwitchState(minion->BounceState);
    const pb::Vector3 from = Pos(*minion);
    const float start = engine->GameTime();
    // A fine step, because at 60 frames a second one frame at 20 m/s would cover 0.33 m, far more
    // than the 0.03 m allowed below.
    constexpr float dt = 1.0f / 600;
    while (minion->CurrentState() == minion->BounceState && engine->GameTime() - start < 1) Frame(dt);
    EXPECT_NEAR(engine->GameTime() - start, 20.0f / 150, 2 * dt);
    EXPECT_NEAR(Vector3Extensions::GroundDistance(from, Pos(*minion)), c.distance, 0.03f);
    EXPECT_EQ(minion->CurrentState(), minion->ChaseState);
  }
}

TEST_F(ChargeMinionTest, ChillSlowsTheRunNotItsSpeed) {
  struct Case {
    bool chilled;
    float factor;
  };
  for (Case c : {Case{false, 1}, Case{true, 0.6f}}) {
    SCOPED_TRACE(c.chilled);
    TearDown();
    SetUp();
    Arena(false);
    ChargeMinion* minion = Minion({0, 0, 10});
    minion->GetTransform().SetRotation(pb::Quat::Euler(0, 180, 0));  // towards the robot far off
    if (c.chilled) Health(*minion).ChillStart(5);
    minion->SwitchState(minion->AttackState);
    Seconds(0.35f);  // the delay
    // Measured from after the delay, so the distance below covers just the half second of running.
    const float z = Pos(*minion).z;
    Frames(30);
    const float speed = minion->AttackState->AttackSpeed();
    EXPECT_NEAR(speed, 50 * 0.5f, 1) << "the speed itself is not chilled";
    // From rest at 50 m/s², half a second covers 0.5 * 50 * 0.25 = 6.25 m, or 3.75 m chilled. The
    // 2.5 m between them is well beyond the tolerance.
    EXPECT_NEAR(z - Pos(*minion).z, c.factor * 0.5f * 50 * 0.25f, 0.8f);
  }
}

}  // namespace
}  // namespace enemiestest
