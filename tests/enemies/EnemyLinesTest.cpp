// Aim lines and damaging beams.

#include <string>
#include <vector>

#include "WeaponFixture.h"
#include "enemies/common/EnemyAimLine.h"
#include "enemies/common/EnemyLaserLine.h"
#include "platform/presentation/LineRenderer.h"

namespace enemiestest {
namespace {

using namespace planetbot;

class EnemyLinesTest : public WeaponTest {
 protected:
  EnemyAimLine* AimLine(const pb::Vector3& at) {
    Build(R"([{ "name": "Aim", "position": )" + Vec(at) + R"(, "components": [
        { "type": "LineRenderer", "fields": { "UseWorldSpace": false } }, { "type": "EnemyAimLine" } ] }])");
    Frame();
    return engine->FindObjectsOfType<EnemyAimLine>().back();
  }
  /// A beam at `at` facing `yaw` degrees.
  EnemyLaserLine* Laser(const pb::Vector3& at, float yaw) {
    Build(R"([{ "name": "Laser", "position": )" + Vec(at) + R"(, "rotation": [0, )" + std::to_string(yaw) +
          R"(, 0], "components": [
        { "type": "LineRenderer", "fields": { "UseWorldSpace": false } }, { "type": "EnemyLaserLine" } ] }])");
    Frame();
    return engine->FindObjectsOfType<EnemyLaserLine>().back();
  }
  pb::GameObject* Marker(const std::string& name, const pb::Vector3& at) {
    auto* go = engine->CreateGameObject(name);
    go->GetTransform().SetPosition(at);
    return go;
  }
  static pb::LineRenderer& Line(pb::Component& c) { return *c.GetComponent<pb::LineRenderer>(); }
};

TEST_F(EnemyLinesTest, TheAimLineRunsAlongItsLocalXForTheGroundDistance) {
  BuildArena();
  auto* aim = AimLine({0, 1, 0});
  EXPECT_FALSE(Line(*aim).GetEnabled()) << "hidden at its first run";
  auto* target = Marker("Target", {3, 1, 4});
  auto* other = Marker("Other", {0, 0, 1});
  aim->Show(target->GetTransform());
  aim->Show(other->GetTransform());  // shown: the target stays
  EXPECT_EQ(aim->Target(), &target->GetTransform());
  Frame();
  EXPECT_TRUE(Line(*aim).GetEnabled());
  ASSERT_EQ(Line(*aim).PositionCount(), 2);
  EXPECT_EQ(Line(*aim).GetPosition(0), pb::Vector3(0, 0, 0));
  EXPECT_NEAR(Line(*aim).GetPosition(1).x, 5, 1e-4f);
  // A target above or below gives the same length.
  for (float height : {9.0f, -4.0f}) {
    target->GetTransform().SetPosition({3, height, 4});
    Frame();
    EXPECT_NEAR(Line(*aim).GetPosition(1).x, 5, 1e-4f) << height;
    EXPECT_EQ(Line(*aim).GetPosition(1).y, 0);
  }
}

TEST_F(EnemyLinesTest, HidingBlinksInIntervalStepsAndAShowDuringTheBlinkKeepsTheLineOn) {
  BuildArena();
  auto* aim = AimLine({0, 1, 0});
  auto* target = Marker("Target", {0, 1, 5});
  EXPECT_FLOAT_EQ(aim->HideAimAnimationDuration(), 0.2f);
  aim->Hide(true);  // hidden: nothing
  aim->Show(target->GetTransform());
  Frame();

  aim->Hide(true);
  EXPECT_TRUE(aim->Hidden());
  const float hidden = engine->GameTime();
  // Off, on, off, on in 0.05 s steps, then off for good with the target cleared; sampled in
  // the middle of each step.
  struct Sample {
    float at;
    bool shown;
  };
  const std::vector<Sample> timeline = {
      {0.025f, false}, {0.075f, true}, {0.125f, false}, {0.175f, true}, {0.25f, false}};
  for (const Sample& s : timeline) {
    RunUntil([&] { return engine->GameTime() - hidden >= s.at; }, 1);
    EXPECT_EQ(Line(*aim).GetEnabled(), s.shown) << s.at;
  }
  EXPECT_EQ(aim->Target(), nullptr);

  // A show during the blink stops it: the line stays on.
  aim->Show(target->GetTransform());
  Frame();
  aim->Hide(true);
  Seconds(0.06f);
  EXPECT_TRUE(Line(*aim).GetEnabled());
  aim->Show(target->GetTransform());
  EXPECT_FALSE(aim->Hidden());
  Seconds(0.5f);
  EXPECT_TRUE(Line(*aim).GetEnabled());
  EXPECT_EQ(aim->Target(), &target->GetTransform());

  // Not animated: off at once.
  aim->Hide(false);
  EXPECT_FALSE(Line(*aim).GetEnabled());
  EXPECT_EQ(aim->Target(), nullptr);
}

TEST_F(EnemyLinesTest, TheBeamHurtsTheRobotOncePerIntervalUpToTheFirstCover) {
  BuildArena();  // the robot at (0, 0, -18)
  auto* laser = Laser({0, 1, -10}, 180);
  EXPECT_FALSE(Line(*laser).GetEnabled());
  laser->Show(20, 15, 0.5f);
  laser->Show(5, 99, 0.1f);  // shown: the old values stay
  EXPECT_EQ(laser->Range(), 20);
  EXPECT_EQ(laser->Damage(), 15);
  EXPECT_EQ(laser->DamageInterval(), 0.5f);
  Frame();
  EXPECT_TRUE(Line(*laser).GetEnabled());
  EXPECT_FLOAT_EQ(RobotHealth(), 385) << "at once";
  EXPECT_NEAR(Line(*laser).GetPosition(1).z, 7.5f, 0.02f) << "up to the robot's capsule";
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(RobotHealth(), 385);
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(RobotHealth(), 370) << "again after the interval";

  // Hiding resets the interval; a new show takes the new values.
  laser->Hide();
  EXPECT_FALSE(Line(*laser).GetEnabled());
  laser->Show(20, 10, 0.5f);
  Frame();
  EXPECT_FLOAT_EQ(RobotHealth(), 360);

  // A cover before the robot stops the beam and shields it.
  laser->Hide();
  Cover({0, 1, -14}, {4, 2, 1});
  laser->Show(20, 10, 0.5f);
  Seconds(1);
  EXPECT_FLOAT_EQ(RobotHealth(), 360);
  EXPECT_NEAR(Line(*laser).GetPosition(1).z, 3.5f, 0.02f);

  // Without a hit the beam has its whole range.
  laser->Hide();
  laser->GetTransform().SetRotation(pb::Quat::Euler(0, 90, 0));
  laser->Show(12, 10, 0.5f);
  Frame();
  EXPECT_NEAR(Line(*laser).GetPosition(1).z, 12, 1e-4f);
}

TEST_F(EnemyLinesTest, ATouchOfAPlayerTaggedObjectWithoutHitPointsRestartsTheInterval) {
  BuildArena();
  auto* laser = Laser({0, 1, -10}, 180);
  laser->Show(20, 15, 0.5f);
  auto* decoy = Marker("Decoy", {0, 0, 0});
  decoy->SetTag("Player");
  laser->DealDamage(decoy->GetTransform());
  Frame();  // the beam reaches the robot while the interval runs
  EXPECT_FLOAT_EQ(RobotHealth(), 400);
  Seconds(0.55f);
  EXPECT_FLOAT_EQ(RobotHealth(), 385);
}

}  // namespace
}  // namespace enemiestest
