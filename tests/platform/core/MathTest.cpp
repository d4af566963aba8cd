#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace {

void ExpectNear(const pb::Vector3& a, const pb::Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

// The game's frame: left-handed, y up, x right, z forward; a positive turn about up is
// clockwise seen from above; Euler angles apply about z, then x, then y.
TEST(MathTest, CoordinateConvention) {
  ExpectNear(pb::Vec3::Cross(pb::Vec3::Up, pb::Vec3::Forward), pb::Vec3::Right);
  ExpectNear(pb::Quat::Euler(0, 90, 0) * pb::Vec3::Forward, pb::Vec3::Right);  // clockwise from above
  ExpectNear(pb::Quat::Euler(90, 0, 0) * pb::Vec3::Forward, pb::Vec3::Down);   // pitch down
  ExpectNear(pb::Quat::Euler(0, 0, 90) * pb::Vec3::Right, pb::Vec3::Up);
  // z first, then x, then y
  pb::Quaternion q = pb::Quat::Euler(30, 40, 50);
  pb::Quaternion manual = pb::Quat::AngleAxis(40, pb::Vec3::Up) * pb::Quat::AngleAxis(30, pb::Vec3::Right) *
                          pb::Quat::AngleAxis(50, pb::Vec3::Forward);
  EXPECT_NEAR(pb::Quat::Angle(q, manual), 0, 1e-3);
  ExpectNear(pb::Quat::EulerAngles(q), {30, 40, 50});
  ExpectNear(pb::Quat::EulerAngles(pb::Quat::Euler(-10, 200, 0)), {350, 200, 0});
  // a look rotation points forward along the direction, up stays up
  pb::Quaternion look = pb::Quat::LookRotation({1, 0, 1});
  ExpectNear(look * pb::Vec3::Forward, pb::Vec3::Normalized({1, 0, 1}));
  ExpectNear(look * pb::Vec3::Up, pb::Vec3::Up);
  EXPECT_NEAR(pb::Quat::EulerAngles(look).y, 45, 1e-3);
  EXPECT_NEAR(pb::Vec3::SignedAngle(pb::Vec3::Forward, pb::Vec3::Right, pb::Vec3::Up), 90, 1e-3);
}

TEST(MathTest, RotationHelpers) {
  pb::Quaternion a = pb::Quat::Identity, b = pb::Quat::Euler(0, 90, 0);
  EXPECT_NEAR(pb::Quat::Angle(a, b), 90, 1e-3);
  EXPECT_NEAR(pb::Quat::Angle(pb::Quat::RotateTowards(a, b, 30), a), 30, 1e-3);
  EXPECT_NEAR(pb::Quat::Angle(pb::Quat::Slerp(a, b, 0.5f), a), 45, 1e-3);
  EXPECT_NEAR(pb::Vec3::Angle({1, 0, 0}, {0, 0, 1}), 90, 1e-3);
  EXPECT_FLOAT_EQ(pb::Mathf::DeltaAngle(350, 10), 20);
  ExpectNear(pb::Vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
}

}  // namespace
