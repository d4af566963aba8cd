/*
 * Walks a CharacterController into walls, steps, ramps and a ceiling and checks its place,
 * grounded state and collision flags. The fixture starts the robot slightly above a floor whose
 * top is at y 0, and Walk feeds the controller one Move per simulated frame without stepping the
 * engine. The tests settle the robot by walking on the spot before they send it anywhere. Those
 * that loop over obstacles destroy each one and step the engine by zero before building the next.
 */
#include <gtest/gtest.h>

#include "platform/physics/CharacterController.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace pb;

namespace {

struct ControllerTest : pbtest::PhysicsFixture {
  GameObject* robot = nullptr;
  CharacterController* cc = nullptr;
  void SetUp() override {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, false, "Ground");
    robot = engine.CreateGameObject("Robot");
    robot->SetTag("Player");
    robot->GetTransform().SetPosition({0, 0.1f, 0});
    cc = robot->AddComponent<CharacterController>();
    cc->Center = {0, 1, 0};
  }
  Vector3 Pos() const { return robot->GetTransform().GetPosition(); }
  /// Walks with a frame's worth of the velocity, pressed down like the player's run state.
  void Walk(Vector3 velocity, int frames, float dt = 1.0f / 60) {
    // The vertical part of the velocity is replaced by 1 m/s downwards. Ten frames press the robot
    // down by up to 0.17 m, enough to close the 0.1 m gap it starts with.
    for (int i = 0; i < frames; ++i) cc->Move(Vector3(velocity.x, -1, velocity.z) * dt);
  }
};

TEST_F(ControllerTest, SettlesOnTheFloorAndIsGrounded) {
  EXPECT_FALSE(cc->IsGrounded());
  Walk({0, 0, 0}, 30);
  EXPECT_TRUE(cc->IsGrounded());
  EXPECT_NEAR(Pos().y, cc->SkinWidth, 0.02f);
  EXPECT_TRUE(cc->GetCollisionFlags() & CharacterController::Below);
}

TEST_F(ControllerTest, SlidesAlongAWallOrALedgeTooHighToStepOntoThatItRunsIntoAtAnAngle) {
  struct Case {
    const char* what;
    float height;
    Vector3 velocity;
    // Unhindered, 2 m/s sideways gives 3 m in that time, so asking for 2 m allows some loss but no
    // sticking.
    float along;  ///< metres it gets along the face in 1.5 s at least
  };
  // A ledge above the step offset lifts the controller by the step height and lands it on the
  // ledge's edge, too steep to stand on: that step is undone, and the slide must not be.
  for (const Case& c : {Case{"wall", 2, {2, 0, 4}, 2.0f}, Case{"ledge", 0.5f, {2, 0, 4}, 2.0f},
                        Case{"ledge, nearly head on", 0.5f, {1, 0, 6}, 1.0f}}) {
    SCOPED_TRACE(c.what);
    auto* wall = Box("Wall", {0, c.height / 2, 3}, {20, c.height, 1});  // its near face at z 2.5
    robot->GetTransform().SetPosition({0, 0.1f, 0});
    Walk({0, 0, 0}, 10);
    Walk(c.velocity, 90);  // 1.5 s diagonally into the wall
    EXPECT_NEAR(Pos().z, 2.5f - cc->Radius - cc->SkinWidth, 0.05f);
    EXPECT_GT(Pos().x, c.along) << "kept moving along the face";
    EXPECT_LT(Pos().y, 0.15f);
    EXPECT_TRUE(cc->IsGrounded());
    Object::Destroy(wall);
    engine.Step(0);
  }
}

TEST_F(ControllerTest, ClimbsStepsUpToTheStepOffsetAndStopsAtHigherOnes) {
  struct Case {
    float height;
    bool climbs;
  };
  for (Case c : {Case{0.2f, true}, Case{0.5f, false}}) {
    SCOPED_TRACE(c.height);
    // The step reaches from z 2 to z 6. Walking 1.5 s at 3 m/s ends at z 4.5 at most, so a robot
    // that climbed is still on top when measured.
    auto* step = Box("Step", {0, c.height / 2, 4}, {4, c.height, 4});
    robot->GetTransform().SetPosition({0, 0.1f, 0});
    Walk({0, 0, 0}, 10);
    Walk({0, 0, 3}, 90);
    if (c.climbs) {
      EXPECT_NEAR(Pos().y, c.height + cc->SkinWidth, 0.03f);
      EXPECT_GT(Pos().z, 3.0f);
    } else {
      EXPECT_LT(Pos().y, 0.15f);
      EXPECT_LT(Pos().z, 2.0f - cc->Radius + 0.01f);
    }
    EXPECT_TRUE(cc->IsGrounded());
    Object::Destroy(step);
    engine.Step(0);
  }
}

TEST_F(ControllerTest, WalksUpGentleSlopesButNotSteepOnes) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (Case c : {Case{20, true}, Case{60, false}}) {
    SCOPED_TRACE(c.degrees);
    auto* ramp = Box("Ramp", {0, 0, 5}, {4, 0.2f, 8});
    // The ramp turns about its centre at floor level, so its lower half sinks below the floor. The
    // raised end is about 1.4 m up at 20 degrees and 3.5 m at 60.
    ramp->GetTransform().SetRotation(Quat::Euler(-c.degrees, 0, 0));
    ASSERT_GT(ramp->GetTransform().Forward().y, 0) << "rises towards +z";
    robot->GetTransform().SetPosition({0, 0.1f, 0});
    Walk({0, 0, 0}, 10);
    Walk({0, 0, 3}, 150);
    if (c.climbs)
      EXPECT_GT(Pos().y, 0.6f);
    else
      EXPECT_LT(Pos().y, 0.6f);
    Object::Destroy(ramp);
    engine.Step(0);
  }
}

TEST_F(ControllerTest, WalkingOffALedgeLeavesTheGroundAndFalls) {
  Walk({0, 0, 0}, 10);
  ASSERT_TRUE(cc->IsGrounded());
  // Some 1.3 s remain after the edge, and at 1 m/s downwards that is well past the 0.5 m asked
  // for.
  Walk({0, 0, 6}, 180);  // the floor ends at z 10, reached after some 1.7 s
  EXPECT_FALSE(cc->IsGrounded());
  EXPECT_LT(Pos().y, -0.5f);
}

TEST_F(ControllerTest, ExcludedLayersAreWalkedThroughAndCeilingsStopARise) {
  Box("Glass", {0, 1, 2}, {20, 2, 0.5f}, false, "Enemies");
  Walk({0, 0, 0}, 10);
  cc->ExcludeLayers = LayerMask::GetMask({"Enemies"});
  Walk({0, 0, 3}, 60);
  EXPECT_GT(Pos().z, 2.5f);
  Box("Ceiling", {0, 3.5f, Pos().z}, {4, 1, 4});
  // The ceiling's underside is at y 3 and the robot's top is 2 m above its position, so an
  // unhindered rise would take the top to about 4.
  int flags = cc->Move({0, 2, 0});
  EXPECT_TRUE(flags & CharacterController::Above);
  EXPECT_LT(Pos().y + 2, 3.0f + 1e-3f);
}

TEST_F(ControllerTest, EntersTriggersAsAMovingBodyAndCanBePlacedWhileDisabled) {
  auto* pad = Box("Pad", {0, 1, 5}, {2, 2, 2}, true);
  auto* padLog = pad->AddComponent<pbtest::ContactLog>();
  Walk({0, 0, 0}, 10);
  Steps(1);
  EXPECT_TRUE(padLog->Lines.empty());
  cc->SetEnabled(false);
  EXPECT_THROW(cc->Move({0, 0, 1}), InvalidOperationError);
  robot->GetTransform().SetPosition({0, 0.1f, 5});
  cc->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(padLog->Lines, (std::vector<std::string>{"enter Robot"}));
  // A Move after re-enabling must start from the new place, not from z 0 where the controller was
  // switched off.
  Walk({0, 0, 0}, 1);
  EXPECT_NEAR(Pos().z, 5, 1e-4);
}

}  // namespace
