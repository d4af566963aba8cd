/*
 * Compares the geometry helpers with values worked out by hand or recomputed in the test. The pure
 * math helpers are called directly, while the line-of-sight and sampling fixtures own an engine
 * whose box colliders form the world, since those helpers are not handed one. Tests of random
 * results reseed the shared generator and replay the same draws, so the number and order of draws
 * inside the helpers is part of what is fixed here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/geometry/DispersionUtility.h"
#include "foundation/geometry/MathParabola.h"
#include "foundation/geometry/Poisson.h"
#include "foundation/geometry/QuadraticBezierCurve.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"

using namespace planetbot;
using pb::Vector3;

namespace {

// From (0, 5, 0) to (3, -2, 4) the ground offset is 3 and 4, which gives 5; the height difference
// of 7 plays no part.
TEST(Vector3ExtensionsTest, GroundDistanceAndAngleIgnoreHeight) {
  EXPECT_FLOAT_EQ(Vector3Extensions::GroundDistance({0, 5, 0}, {3, -2, 4}), 5);
  struct Case {
    Vector3 a, b;
    float degrees;
  };
  // Only x and z count: (1, 0, 0) and (0, 7, 1) flatten to perpendicular directions, hence 90. A
  // vector with no ground part has no direction, and the result is then 0 instead of NaN. Ground
  // lengths of 1e-9 count as zero, while 1e-7 is still measured.
  const Case cases[] = {
      {{1, 0, 0}, {0, 7, 1}, 90},         {{0, 1, 0}, {1, 0, 0}, 0},  // vertical
      {{0, 1, 0}, {0, 0, 0}, 0},                                      // vertical and zero
      {{0, 0, 0}, {3, 1, 2}, 0},                                      // zero
      {{1, 5, 1}, {-2, -3, -2}, 180},     {{1, 0, 0}, {1, 9, 1}, 45},
      {{1e-9f, 0, 0}, {0, 0, 1e-9f}, 0},  // below the threshold
      {{1e-7f, 0, 0}, {0, 0, 1e-7f}, 90},
  };
  for (auto& c : cases)
    EXPECT_NEAR(Vector3Extensions::GroundAngle(c.a, c.b), c.degrees, 1e-3) << c.a.x << " " << c.b.z;
}

TEST(Vector3ExtensionsTest, GroundLookRotationFacesAlongTheGroundWithWorldUp) {
  // The offset is (3, 9, 0), which flattens to (3, 0, 0), so forward must be +x with no tilt from
  // the height of 9.
  pb::Quaternion q = Vector3Extensions::GroundLookRotation({1, 0, 1}, {4, 9, 1});
  Vector3 forward = q * pb::Vec3::Forward;
  Vector3 up = q * pb::Vec3::Up;
  EXPECT_NEAR(forward.x, 1, 1e-5);
  EXPECT_NEAR(forward.y, 0, 1e-5);
  EXPECT_NEAR(up.y, 1, 1e-5);
  // The points lie above each other, so no ground direction is left and the identity rotation
  // comes back.
  pb::Quaternion same = Vector3Extensions::GroundLookRotation({1, 0, 1}, {1, 5, 1});
  EXPECT_NEAR(pb::Quat::Angle(same, pb::Quat::Identity), 0, 1e-3);
}

struct LineOfSightTest : ::testing::Test {
  pb::Engine engine;
  // Adds a box by its centre and full size: centre height 0.4 with size 0.8 spans 0 to 0.8. The
  // layer and trigger arguments make boxes that must not block the view.
  void Cover(Vector3 center, Vector3 size, const char* layer = "Covers", bool trigger = false) {
    auto* go = engine.CreateGameObject("Cover");
    go->SetLayer(pb::LayerMask::NameToLayer(layer));
    go->GetTransform().SetPosition(center);
    auto* box = go->AddComponent<pb::BoxCollider>();
    box->Size = size;
    box->IsTrigger = trigger;
  }
};

TEST_F(LineOfSightTest, BothTestsLookAtTheirOwnHeightsAndOnlyAtCovers) {
  // The four boxes stand 10 apart on x and are 4 wide, so a line along z at x = 0, 10, 20 or 30
  // can meet only its own box.
  Cover({0, 0.4f, 5}, {4, 0.8f, 1});    // a low cover: from 0 to 0.8 high
  Cover({10, 1.75f, 5}, {4, 0.5f, 1});  // a beam from 1.5 to 2 high
  Cover({20, 0.5f, 5}, {4, 4, 1}, "Ground");
  Cover({30, 0.5f, 5}, {4, 4, 1}, "Covers", true);
  struct Case {
    Vector3 from, to;
    bool v1, v2;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 10}, false, true},           // v1 at 0.5 meets the low cover; v2 at 1 passes over
      {{0, 3, 0}, {0, 3, 10}, false, true},           // v1 ignores the points' own heights
      {{0, -0.9f, 0}, {0, -0.9f, 10}, false, false},  // v2 raised to 0.1 only
      {{10, 0, 0}, {10, 0, 10}, true, true},          // under the beam
      {{10, 0.6f, 0}, {10, 0.6f, 10}, true, false},   // v2 at 1.6 meets the beam
      {{20, 0, 0}, {20, 0, 10}, true, true},          // not a cover layer
      {{30, 0, 0}, {30, 0, 10}, true, true},          // a trigger
  };
  for (auto& c : cases) {
    // The sum of x and y differs for each row (0, 3, -0.9, 10, 10.6, 20, 30), so it identifies the
    // failing case.
    SCOPED_TRACE(c.from.x + c.from.y);
    EXPECT_EQ(Vector3Extensions::LineOfSight(c.from, c.to), c.v1);
    EXPECT_EQ(Vector3Extensions::LineOfSightV2(c.from, c.to), c.v2);
  }
}

// A negative dispersion acts like zero. The direction is not normalized: (0.3, 0.4, 2) at speed 7
// gives (2.1, 2.8, 14), which is longer than 7.
TEST(DispersionUtilityTest, NoDispersionReturnsTheDirectionTimesSpeedUnchanged) {
  for (float d : {0.0f, -5.0f}) {
    Vector3 v = DispersionUtility::CalculateVelocity({0.3f, 0.4f, 2}, 7, d);
    EXPECT_EQ(v, Vector3(0.3f, 0.4f, 2) * 7.0f);
  }
}

TEST(DispersionUtilityTest, TheSpreadIsHorizontalAndKeepsTheGivenRise) {
  pb::Random::InitState(11);
  Vector3 dir(0, 0.6f, 0.8f);
  float spread = 0;
  for (int i = 0; i < 200; ++i) {
    uint32_t seed = 100 + i;
    // The same seed is set twice: once to draw the angles for the expected value, and again so
    // that the helper draws the same ones.
    pb::Random::InitState(seed);
    Vector3 angles = pb::Random::InsideUnitSphere() * 30.0f;
    Vector3 turned = pb::Quat::Euler(angles) * dir;
    // The turned x and z are combined with the original rise, not the turned one. Dividing by this
    // length and multiplying by the speed of 10 gives the expected velocity.
    float length = std::sqrt(turned.x * turned.x + dir.y * dir.y + turned.z * turned.z);
    pb::Random::InitState(seed);
    Vector3 v = DispersionUtility::CalculateVelocity(dir, 10, 30);
    EXPECT_NEAR(v.y, dir.y / length * 10, 1e-4);
    EXPECT_NEAR(glm::length(v), 10, 1e-4);
    spread = std::max(spread, Vector3Extensions::GroundAngle(v, dir));
  }
  // The lower bound proves that the directions really scatter; the upper one keeps them within
  // 52.2 degrees on the ground.
  EXPECT_GT(spread, 5.0f);
  EXPECT_LT(spread, 30.0f * 1.74f);
  pb::Random::InitState(3);
  Vector3 level = DispersionUtility::CalculateVelocity({1, 0, 0}, 4, 20);
  EXPECT_EQ(level.y, 0);
}

// The dispersion of 15 is positive, so the unchanged-direction case does not apply. Normalizing a
// vector this short would divide by almost zero, so zero is returned.
TEST(DispersionUtilityTest, ATooShortResultIsZero) {
  EXPECT_EQ(DispersionUtility::CalculateVelocity({0, 0, 0}, 10, 15), pb::Vec3::Zero);
  EXPECT_EQ(DispersionUtility::CalculateVelocity({0, 1e-7f, 0}, 10, 15), pb::Vec3::Zero);
}

TEST(MathParabolaTest, RisesByTheHeightAtTheMiddleAndSinksPastTheEnd) {
  Vector3 start(0, 0, 0), end(10, 0, 0);
  Vector3 mid = MathParabola::Parabola(start, end, 2, 0.5f);
  EXPECT_FLOAT_EQ(mid.y, 2);
  EXPECT_FLOAT_EQ(mid.x, 5);
  EXPECT_EQ(MathParabola::Parabola(start, end, 2, 1), end);
  EXPECT_EQ(MathParabola::Parabola(start, end, 2, 0), start);
  Vector3 past = MathParabola::Parabola(start, end, 2, 1.5f);
  EXPECT_FLOAT_EQ(past.x, 10);
  // The rise is 4 * height * t * (1 - t), here 4 * 2 * 1.5 * -0.5 = -6. Past the end, x stays at
  // 10 while the height keeps falling.
  EXPECT_FLOAT_EQ(past.y, 4 * 2 * 1.5f * -0.5f);
  // A quarter of the way from height 1 to 3 is 1.5, and the arc adds 4 * 1 * 0.25 * 0.75 = 0.75,
  // so y is 2.25.
  Vector3 raised = MathParabola::Parabola({0, 1, 0}, {0, 3, 4}, 1, 0.25f);
  EXPECT_FLOAT_EQ(raised.y, 1.5f + 0.75f);
}

TEST(QuadraticBezierCurveTest, EvaluatesTheCurveWithTimeClamped) {
  QuadraticBezierCurve curve({0, 0, 0}, {1, 2, 0}, {2, 0, 0});
  EXPECT_EQ(curve.StartPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(curve.EndPosition(), Vector3(2, 0, 0));
  EXPECT_EQ(curve.Evaluate(-1), curve.Point0);
  EXPECT_EQ(curve.Evaluate(2), curve.Point2);
  // The weights at 0.5 are 0.25, 0.5 and 0.25, so x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2 = 1.
  Vector3 half = curve.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(half.x, 1);
  EXPECT_FLOAT_EQ(half.y, 1);
  // The points are public and may change after construction; the end position has to follow.
  curve.Point2 = {4, 0, 0};
  EXPECT_EQ(curve.EndPosition(), Vector3(4, 0, 0));
}

struct PoissonTest : ::testing::Test {
  pb::Engine engine;
  // The box is 1 thick and centred at -0.5, so its top lies at height 0 and reaches 10 each way on
  // x and z. The collider has to exist before the mesh is built from it.
  void SetUp() override {
    auto* floor = engine.CreateGameObject("Floor");
    floor->SetLayer(pb::LayerMask::NameToLayer("Ground"));
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<pb::BoxCollider>()->Size = {20, 1, 20};
    ASSERT_TRUE(pb::NavMesh::Build());
  }
};

TEST_F(PoissonTest, AnyCandidateNearTheMeshIsTakenAsDrawnAtHeightZero) {
  pb::Random::InitState(5);
  // Starts at a value that cannot be a valid result, so an output left unwritten is noticed.
  Vector3 result(9, 9, 9);
  ASSERT_TRUE(Poisson::SamplePosition({2, 3, 1}, result, 3, 1, {}, 3));
  EXPECT_EQ(result.y, 0);
  EXPECT_LE(Vector3Extensions::GroundDistance(result, {2, 0, 1}), 3 + 1e-4);
}

TEST_F(PoissonTest, SurroundedTargetsFailAfterExactlyTheAllowedAttempts) {
  struct Case {
    int maxAttempts;
    int expectedAttempts;
    const char* message;
  };
  // A limit of 0 still costs one attempt, and the message quotes the limit rather than the
  // attempts made.
  const Case cases[] = {{3, 3, "Position not found after 3 attempts."},
                        {0, 1, "Position not found after 0 attempts."},
                        {1, 1, "Position not found after 1 attempts."}};
  // Candidates are drawn within 1 of the origin, where a crowd member stands, so the required
  // distance of 5 can never be met.
  std::vector<Vector3> crowd = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.maxAttempts);
    pb::LogCapture log;
    pb::Random::InitState(21);
    Vector3 result(9, 9, 9);
    EXPECT_FALSE(Poisson::SamplePosition({0, 0, 0}, result, 1, 5, crowd, c.maxAttempts));
    EXPECT_EQ(result, pb::Vec3::Zero);
    EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, c.message));
    // Two draws per attempt: the next value matches the one after that many draws.
    float next = pb::Random::Value();
    pb::Random::InitState(21);
    // For a limit of 3 this skips six values.
    for (int i = 0; i < 2 * c.expectedAttempts; ++i) pb::Random::Range(0.0f, 1.0f);
    EXPECT_EQ(next, pb::Random::Value());
  }
}

// With no earlier positions only the mesh check is left, so the last two cases fail because of the
// mesh alone. The floor ends at x = 10, well short of 30.
TEST_F(PoissonTest, TestPositionNeedsTheMeshAndTheMinimumDistance) {
  std::vector<Vector3> earlier = {{3, 0, 0}};
  EXPECT_TRUE(Poisson::TestPosition({0, 0, 0}, {}, 2));
  EXPECT_TRUE(Poisson::TestPosition({0, 0, 0}, earlier, 3));  // equal passes
  EXPECT_FALSE(Poisson::TestPosition({0, 0, 0}, earlier, 3.01f));
  EXPECT_FALSE(Poisson::TestPosition({0, 0, 0}, {{0, 2.9f, 0}}, 3));  // distance is 3D
  EXPECT_FALSE(Poisson::TestPosition({0, 0.5f, 0}, {}, 0));           // too far above the mesh
  EXPECT_FALSE(Poisson::TestPosition({30, 0, 0}, {}, 0));             // off the mesh
}

}  // namespace
