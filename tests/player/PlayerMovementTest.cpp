// The robot's movement states on a real floor: run, fall off a ledge, knockback, deaths and
// the respawn reset.

#include "RobotFixture.h"
#include "level/Gameplay.h"
#include "platform/physics/CharacterController.h"
#include "platform/presentation/ParticleSystem.h"
#include "player/IPlayerKnockbackEvents.h"

namespace playertest {
namespace {

using planetbot::MoveStick;
using planetbot::PlayerDamageSource;

/// Counts the knockback messages the robot's components receive.
class KnockbackListener : public pb::Component, public planetbot::IPlayerKnockbackEvents {
 public:
  void OnPlayerKnocbackStart() override { ++Starts; }
  void OnPlayerKnocbackEnd() override { ++Ends; }
  int Starts = 0;
  int Ends = 0;
};

class PlayerMovementTest : public RobotTest {
 protected:
  // The standard robot is built here. Tests that need a different scene call TearDown and then
  // RobotTest::SetUp, which skips this Build and also the listener that counts falls.
  void SetUp() override {
    RobotTest::SetUp();
    Build();
    movement->OnFall.AddListener([this] { ++falls; });
  }
  // Not reset by SetUp, so it adds up over all cases of a test that rebuilds its robot.
  int falls = 0;
};

TEST_F(PlayerMovementTest, TheFirstFrameRunsAndTheStickStopsTheRobotAtOnceOnTheGround) {
  // Building the robot does not choose a state; the first frame does.
  EXPECT_EQ(movement->CurrentState(), nullptr);
  Frame();
  EXPECT_TRUE(movement->Running());
  Frames(10);
  EXPECT_NEAR(Position().y, 0, 0.1f);
  MoveStick::Set({0, 0, 1});
  Seconds(1);
  EXPECT_NEAR(Position().z, 6.25f, 0.3f);
  EXPECT_GT(pb::Vec3::Dot(robotObject->GetTransform().Forward(), pb::Vec3::Forward), 0.99f);
  MoveStick::Release();
  Frame();
  float z = Position().z;
  // Exactly zero after one frame: on the ground the robot does not coast to a stop.
  EXPECT_EQ(movement->Velocity().x, 0);
  EXPECT_EQ(movement->Velocity().z, 0);
  Seconds(0.5f);
  EXPECT_NEAR(Position().z, z, 0.01f);
}

TEST_F(PlayerMovementTest, RunningOffTheLedgeFallsThenReportsTheFallOnceASecondLater) {
  robotObject->GetTransform().SetPosition({0, 0, 33});
  Frame();
  MoveStick::Set({0, 0, 1});
  // Stops at the first falling frame, so the times that follow are counted from the start of the
  // fall. The limit of 120 frames keeps a robot that never falls from hanging the test.
  for (int i = 0; i < 120 && !movement->FallingState(); ++i) Frame();
  ASSERT_TRUE(movement->FallingState());
  EXPECT_LT(Position().y, -0.5f);
  // In the air the released stick keeps the horizontal speed.
  MoveStick::Release();
  float z = Position().z;
  Seconds(0.9f);
  EXPECT_GT(Position().z, z + 1);
  EXPECT_EQ(falls, 0);
  // The weapon shrinks away during the fall.
  EXPECT_NEAR(robotObject->Find("Weapon")->GetTransform().GetLocalScale().x, 0, 1e-4f);
  // The fall is reported one second after it began: not yet at 0.9 s, once at 1.1 s, and still
  // once two seconds later although the robot goes on falling.
  Seconds(0.2f);
  EXPECT_EQ(falls, 1);
  EXPECT_TRUE(movement->Falling());
  Seconds(2);
  EXPECT_EQ(falls, 1);
  // Without a respawn point the reported fall is a death.
  EXPECT_TRUE(robot->Dead());
  EXPECT_EQ(robot->LastDamageSource(), PlayerDamageSource::Obstacle);
}

TEST_F(PlayerMovementTest, AKnockbackPushesFiveUnitsThenHoldsStillThenRunsAgain) {
  auto* listener = robotObject->AddComponent<KnockbackListener>();
  Frames(10);
  pb::Vector3 start = Position();
  // Only the direction of the vector counts: a length of 2 pushes five units, just as a length of
  // 1 does in the next test.
  movement->Knockback({2, 0, 0});
  EXPECT_EQ(listener->Starts, 1);
  EXPECT_TRUE(movement->KnockedBack());
  Seconds(0.5f);
  EXPECT_NEAR(Position().x - start.x, 5, 0.25f);
  float x = Position().x;
  // The push is over by 0.5 s and the robot then stands still until the knockback ends at about 1
  // s, between the checks at 0.95 s and 1.05 s.
  Seconds(0.45f);
  EXPECT_NEAR(Position().x, x, 0.01f);
  EXPECT_EQ(listener->Ends, 0);
  Seconds(0.1f);
  EXPECT_EQ(listener->Ends, 1);
  EXPECT_FALSE(movement->KnockedBack());
  Frame();
  EXPECT_TRUE(movement->Running());
}

TEST_F(PlayerMovementTest, ASecondKnockbackRestartsThePushAndEndsOnce) {
  auto* listener = robotObject->AddComponent<KnockbackListener>();
  Frames(10);
  movement->Knockback({1, 0, 0});
  Seconds(0.3f);
  movement->Knockback({-1, 0, 0});
  EXPECT_EQ(listener->Starts, 2);
  // The time runs from the second knockback. The first would have ended 0.7 s after it, so no end
  // at 0.9 s shows that the restart replaced it.
  Seconds(0.9f);
  EXPECT_EQ(listener->Ends, 0);
  Seconds(0.15f);
  EXPECT_EQ(listener->Ends, 1);
  // At ten units per second the first push covers 3 units in its 0.3 s, and the second then goes
  // the full 5 the other way.
  EXPECT_NEAR(Position().x, 3 - 5, 0.3f);
}

TEST_F(PlayerMovementTest, AKnockbackDuringAFallIsIgnoredAndTheFallStillCounts) {
  robotObject->GetTransform().SetPosition({0, 0, 33});
  Frame();
  MoveStick::Set({0, 0, 1});
  for (int i = 0; i < 120 && !movement->FallingState(); ++i) Frame();
  ASSERT_TRUE(movement->FallingState());
  movement->Knockback({1, 0, 0});
  EXPECT_TRUE(movement->FallingState());
  EXPECT_FALSE(movement->KnockedBack());
  float y = Position().y;
  Seconds(1.1f);
  EXPECT_LT(Position().y, y - 5);
  EXPECT_EQ(falls, 1);
}

TEST_F(PlayerMovementTest, DeathsFreezeTheRobotOrDropItThroughTheGround) {
  struct Case {
    PlayerDamageSource source;
    bool controllerEnabled;
    bool dropsThrough;
  };
  // An ordinary death switches the controller off, and the robot stays where it is. An obstacle
  // death keeps the controller on and lets the robot sink through the floor, below -3 within 1.5
  // s.
  for (Case c :
       {Case{PlayerDamageSource::Default, false, false}, Case{PlayerDamageSource::Obstacle, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.source));
    TearDown();
    SetUp();
    Frames(10);
    robot->TakeDamage(1000, c.source);
    ASSERT_TRUE(robot->Dead());
    EXPECT_EQ(movement->GetComponent<pb::CharacterController>()->GetEnabled(), c.controllerEnabled);
    Seconds(1.5f);
    EXPECT_EQ(movement->FallingState(), c.dropsThrough);
    EXPECT_EQ(Position().y < -3, c.dropsThrough);
    // The drop after a death is not reported through OnFall, which would otherwise count the dead
    // robot as fallen off the level.
    EXPECT_EQ(falls, 0);
  }
}

TEST_F(PlayerMovementTest, TheRespawnClearsTheFallAndRunsFromThePoint) {
  robotObject->GetTransform().SetPosition({0, 0, 33});
  Frame();
  MoveStick::Set({0, 0, 1});
  Seconds(2);
  MoveStick::Release();
  ASSERT_TRUE(movement->Falling());
  // The robot is placed first and the event raised after it. The event clears the fall at once,
  // without a frame, and leaves no state, so the next frame chooses one anew. From height 0.5 the
  // robot settles onto the floor.
  movement->RespawnToPoint({0, 0.5f, 2}, pb::Quat::Identity);
  planetbot::Gameplay::OnPlayerRespawn.Raise();
  EXPECT_FALSE(movement->Falling());
  EXPECT_EQ(movement->CurrentState(), nullptr);
  Seconds(0.5f);
  EXPECT_TRUE(movement->Running());
  EXPECT_NEAR(Position().y, 0, 0.1f);
  EXPECT_NEAR(Position().z, 2, 0.01f);
}

TEST_F(PlayerMovementTest, FootprintsAlternateOnePerUnitOnSnowOnly) {
  // A fresh robot, on a floor with a snow field ahead.
  TearDown();
  RobotTest::SetUp();
  // The snow covers z 20 to 30, and its top is at -0.49 + 0.5 = 0.01, a hair above the floor, so
  // it is the ground met there.
  Build({0, 0, 0}, "", R"(, { "name": "Snow", "tag": "Snow", "layer": "Ground", "position": [0, -0.49, 25],
      "components": [ { "type": "BoxCollider", "fields": { "Size": [8, 1, 10] } } ] })");
  auto emitted = [&](const char* name) {
    return engine->Find(name)->GetComponent<pb::ParticleSystem>()->EmittedCount();
  };
  MoveStick::Set({0, 0, 1});
  // Nearly twenty units on plain ground: no prints.
  for (int i = 0; i < 600 && Position().z < 19.5f; ++i) Frame();
  EXPECT_EQ(emitted("SnowRight") + emitted("SnowLeft"), 0);
  // Then about ten on snow: right first, alternating.
  for (int i = 0; i < 600 && Position().z < 29.9f; ++i) Frame();
  int right = emitted("SnowRight"), left = emitted("SnowLeft");
  EXPECT_GE(right + left, 8);
  EXPECT_LE(right + left, 11);
  // Right goes first, so it is level with left or one ahead, whatever the total.
  EXPECT_TRUE(right == left || right == left + 1) << right << " " << left;
  EXPECT_EQ(emitted("SandRight") + emitted("SandLeft"), 0);
}

TEST_F(PlayerMovementTest, AMovingPlatformCarriesTheRobotStandingInIt) {
  TearDown();
  RobotTest::SetUp();
  Build({0, 0, 0}, "", R"(, { "name": "Lift", "tag": "Platform", "position": [0, 1, 0],
      "components": [ { "type": "BoxCollider", "fields": { "IsTrigger": true, "Size": [20, 4, 4] } } ] })");
  pb::Transform& lift = engine->Find("Lift")->GetTransform();
  Frames(5);
  float x = Position().x;
  for (int i = 0; i < 30; ++i) {
    // Thirty steps of 0.05 move the lift by 1.5, and the robot must follow without any stick
    // input. The tolerance of 0.06 leaves room for one step not carried over.
    lift.SetPosition(lift.GetPosition() + pb::Vector3(0.05f, 0, 0));
    Frame();
  }
  // The first grounded frame in the volume only records where the platform was.
  EXPECT_NEAR(Position().x - x, 1.5f, 0.06f);
  // Out of the volume the robot stays put.
  robotObject->GetComponent<pb::CharacterController>()->SetEnabled(false);
  // The volume reaches two units to either side of z 0, so z 8 is clear of it. The lift moves on
  // by another 1.5 while the robot's x has to stay at 0.
  robotObject->GetTransform().SetPosition({0, 0, 8});
  robotObject->GetComponent<pb::CharacterController>()->SetEnabled(true);
  Frames(3);
  for (int i = 0; i < 30; ++i) {
    lift.SetPosition(lift.GetPosition() + pb::Vector3(0.05f, 0, 0));
    Frame();
  }
  EXPECT_NEAR(Position().x, 0, 0.01f);
}

TEST_F(PlayerMovementTest, TheRobotDoesNotRiseAboveTheJetpackCeilingButDescends) {
  Frames(5);
  movement->SetVelocity({0, 10, 0});
  robotObject->GetComponent<pb::CharacterController>()->SetEnabled(false);
  robotObject->GetTransform().SetPosition({0, 3, 0});
  robotObject->GetComponent<pb::CharacterController>()->SetEnabled(true);
  // Upward speed, from the velocity or from a push, is held back at height 3. The downward push
  // after it must still work: at ten units per second it takes about one unit in 0.1 s.
  movement->Knockback({0, 1, 0});
  Seconds(0.3f);
  EXPECT_NEAR(Position().y, 3, 0.01f);
  movement->Knockback({0, -1, 0});
  Seconds(0.1f);
  EXPECT_LT(Position().y, 2.5f);
}

}  // namespace
}  // namespace playertest
