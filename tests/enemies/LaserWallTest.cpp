// The laser boss's walls: their slide and lifetime, the first contact that breaks them, the
// robot's damage, the thrown halves and their removal.

#include <string>
#include <vector>

#include "WeaponFixture.h"
#include "enemies/LaserBoss/LaserBoss.h"
#include "enemies/LaserBoss/LaserWall.h"
#include "enemies/LaserBoss/LaserWallExplode.h"
#include "platform/core/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/presentation/Tweens.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Throws walls without a boss attack and follows them to one of their two ends: running out of
// time, or breaking on a first contact. A wall that breaks hides its container, stops its tweens
// and leaves one object with two flying halves, so the tests watch the hit flag, the robot's lost
// health and the count of those objects together. Further contacts are sent by calling the wall's
// handler directly, which needs the robot's collider. The halves are also thrown alone to measure
// their headings and lifetime.
class LaserWallTest : public WeaponTest {
 protected:
  /// A wall at `at` facing +z, as a boss throws it.
  pb::Handle<LaserWall> Wall(const pb::Vector3& at) {
    auto* go = engine->Instantiate(pb::Prefab{"Prefabs/Enemies/Hazards/LaserWall"}, at, pb::Quat::Identity);
    EXPECT_NE(go, nullptr);
    return go->GetComponent<LaserWall>();
  }
  // Counts one per broken wall, since both halves belong to the same object.
  size_t Halves() const { return engine->FindObjectsOfType<LaserWallExplode>().size(); }
  pb::Collider& RobotCollider() const { return *robot->GetComponent<pb::CharacterController>(); }
};

TEST_F(LaserWallTest, AFreeWallBornOnTheFloorInsideItsBossSlidesThirtyMetresInFiveSecondsAndGoes) {
  BuildArena();
  MoveRobot({15, 0, -18});
  // The boss's capsule is on while it is active; the wall is born inside it and on the floor.
  auto* bossObject =
      engine->Instantiate(pb::Prefab{"Prefabs/Enemies/LaserBoss"}, {0, 0, -15}, pb::Quat::Identity);
  auto* boss = bossObject->GetComponent<LaserBoss>();
  Frame();
  boss->Activate();
  // With no state the boss stays active, and its capsule stays where the wall is born.
  boss->SwitchState(nullptr);  // it stands still
  pb::Handle<LaserWall> wall = Wall({0, 0, -15});
  const float born = engine->GameTime();
  RunUntil([&] { return engine->GameTime() - born >= 4.9f; }, 6);
  ASSERT_TRUE(wall);
  EXPECT_FALSE(wall->Hit());
  // 4.9 s at 6 m a second is 29.4 m, so the wall should be at z 14.4; the tolerance is one and a
  // half frames of travel.
  EXPECT_NEAR(wall->GetTransform().GetPosition().z, -15 + 6 * 4.9f, 0.15f);
  EXPECT_EQ(wall->GetTransform().GetPosition().y, 0);
  Seconds(0.2f);
  EXPECT_FALSE(wall) << "gone after its five seconds";
  // Running out of time is not a break, so no halves appear.
  EXPECT_EQ(Halves(), 0u);
}

TEST_F(LaserWallTest, TheFirstContactBreaksTheWallWithoutDamageAndASecondChangesNothing) {
  BuildArena();
  MoveRobot({15, 0, -18});
  Cover({0, 0.75f, -6}, {4, 1.5f, 0.5f});
  pb::Handle<LaserWall> wall = Wall({0, 0, -12});
  pb::GameObject* container = wall->GetGameObject().Find("Container");
  // The transforms are taken before the break so that their tweens can still be asked about once
  // the container is inactive.
  pb::Transform* sway = &container->GetTransform();
  pb::Transform* emitter = &container->Find("Cylinder1")->GetTransform();
  Frame();
  EXPECT_TRUE(pb::Tweens::IsTweening(sway));
  EXPECT_TRUE(pb::Tweens::IsTweening(emitter));
  RunUntil([&] { return wall->Hit(); }, 2);
  ASSERT_TRUE(wall->Hit());
  // The cover's near face is at -6.25 and the wall stops a little before it, at about -6.4.
  EXPECT_NEAR(wall->GetTransform().GetPosition().z, -6 - 0.25f - 0.15f, 0.15f) << "at the cover";
  EXPECT_FALSE(container->ActiveSelf());
  EXPECT_FALSE(pb::Tweens::IsTweening(sway));
  EXPECT_FALSE(pb::Tweens::IsTweening(emitter));
  EXPECT_EQ(Halves(), 1u);
  EXPECT_FLOAT_EQ(RobotLost(), 0) << "a cover is not the robot";

  const pb::Vector3 stopped = wall->GetTransform().GetPosition();
  // The robot's contact comes after the cover's. It must neither hurt nor throw a second pair of
  // halves, as the wall is already spent.
  wall->OnPlayerHit(RobotCollider());
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(RobotLost(), 0);
  EXPECT_EQ(Halves(), 1u);
  EXPECT_EQ(wall->GetTransform().GetPosition(), stopped) << "the broken wall stays where it broke";
}

TEST_F(LaserWallTest, TheRobotsContactCostsTheScaledWallDamageOnce) {
  struct Case {
    int level;
    float lost;
  };
  // Level 9 costs one and a half times the 50 of level 3.
  for (Case c : {Case{3, 50}, Case{9, 75}}) {
    SCOPED_TRACE(c.level);
    TearDown();
    SetUp();
    // The run's level is set before the arena and the wall exist, so the wall is created under it.
    StartRun(c.level, false);
    BuildArena();
    MoveRobot({0, 0, -6});
    pb::Handle<LaserWall> wall = Wall({0, 0, -12});
    RunUntil([&] { return wall->Hit(); }, 2);
    ASSERT_TRUE(wall->Hit());
    EXPECT_FLOAT_EQ(RobotLost(), c.lost);
    // The handler is called again by hand, because the broken wall no longer moves into the robot
    // by itself.
    wall->OnPlayerHit(RobotCollider());
    Frame();
    EXPECT_FLOAT_EQ(RobotLost(), c.lost) << "another contact costs nothing";
    EXPECT_EQ(Halves(), 1u);
  }
}

TEST_F(LaserWallTest, TheHalvesFlyTenToThirtyDegreesToEachSideSpinningAndGoAfterThreeSeconds) {
  BuildArena();
  MoveRobot({15, 0, -18});
  // A fixed seed makes the twelve throws the same on each run.
  pb::Random::InitState(7);
  const pb::Vector3 velocity{0, 0, 6};
  std::vector<pb::Handle<pb::GameObject>> thrown;
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    auto* go = engine->Instantiate(pb::Prefab{"Prefabs/Enemies/Debris/LaserWallHalves"},
                                   {-15.0f + 2.5f * static_cast<float>(i), 1, 0}, pb::Quat::Identity);
    go->GetComponent<LaserWallExplode>()->Play(velocity);
    Frame();
    struct Half {
      const char* name;
      float sign;
    };
    for (Half h : {Half{"Left", 1}, Half{"Right", -1}}) {
      auto* body = go->Find(h.name)->GetComponent<pb::Rigidbody>();
      pb::Vector3 v = body->GetVelocity();
      // The halves leave on opposite sides, and the sign turns both yaws positive: a right half at
      // -20 counts as 20. The vertical speed is left out, as only the ground heading is judged.
      float yaw = pb::Vec3::SignedAngle(velocity, {v.x, 0, v.z}, pb::Vec3::Up) * h.sign;
      EXPECT_GE(yaw, 10 - 0.5f) << h.name;
      EXPECT_LE(yaw, 30 + 0.5f) << h.name;
      EXPECT_NEAR(pb::Vec3::Magnitude(pb::Vector3{v.x, 0, v.z}), 6, 0.2f) << h.name;
      EXPECT_GT(pb::Vec3::Magnitude(body->GetAngularVelocity()), 0.01f) << h.name;
    }
    thrown.push_back(go);
  }
  Seconds(2.7f);  // the first thrown 2.9 s ago
  for (auto& h : thrown) EXPECT_TRUE(h);
  // The last pair was thrown about 0.2 s after the first, so by now, some 3.2 s after its own
  // throw, it must be gone too.
  Seconds(0.5f);
  for (auto& h : thrown) EXPECT_FALSE(h) << "removed after three seconds";
}

}  // namespace
}  // namespace enemiestest
