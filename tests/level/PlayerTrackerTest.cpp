/*
 * Checks where the camera target goes as the robot moves, and how the intro and outro cameras take
 * and release priority. The tracker tests use an assembled three-section stage, place the robot,
 * set the stick, run one frame and read the target's position. Sections limit that position
 * sideways and ahead, and respawn, death and obstacle sections suspend parts of the rule. The
 * story camera tests use a scene of their own, with two virtual cameras whose priorities start at
 * known values.
 */
#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "level/IntroCamera.h"
#include "level/OutroCamera.h"
#include "level/PlayerTracker.h"
#include "platform/presentation/VirtualCamera.h"
#include "player/Player.h"

namespace leveltest {
namespace {

using planetbot::MoveStick;
using planetbot::PlayerTracker;

// Passed to BuildLevel to choose the stage. It is not the number of sections, which is three.
constexpr int ThreeSections = 2;

/// The A-B-C stage (A: start 0..20 with links from x 0 to 2, B: uncleared arena 20..50,
/// C: obstacle 50..65 with its own bound of 2) and a tracker following the robot.
class PlayerTrackerTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    BuildLevel(ThreeSections);
    Build(pb::Json::parse(R"([
      { "id": "follow", "name": "Follow", "components": [ { "type": "VirtualCamera", "fields": { "Follow": "target" } } ] },
      { "id": "target", "name": "Target", "components": [ { "type": "PlayerTracker", "fields": {
          "FollowCamera": "follow" } } ] } ])"));
    ASSERT_TRUE(Assemble());
    Frame();
    tracker = scene->FindObject("Target")->GetComponent<PlayerTracker>();
    // Read only after Assemble and a frame, when the stage and its robot are in place.
    robot = planetbot::Gameplay::Instance()->PlayerObject();
  }
  // Sets the stick on each call, with zero as the default, so a direction from an earlier call
  // does not carry over. A single frame is enough because the tests expect the target at its final
  // place at once.
  pb::Vector3 TargetWith(pb::Vector3 robotAt, pb::Vector3 stick = pb::Vec3::Zero) {
    robot->GetTransform().SetPosition(robotAt);
    MoveStick::Set(stick);
    Frame();
    return tracker->GetTransform().GetPosition();
  }

  PlayerTracker* tracker = nullptr;
  pb::GameObject* robot = nullptr;
};

// The lead is 2.5 m along z: 5 becomes 7.5. The robot's height of 3 is dropped and the target
// stays at 0.
TEST_F(PlayerTrackerTest, WithTheStickReleasedTheTargetIsAheadOfTheRobotAtGroundHeight) {
  pb::Vector3 t = TargetWith({1, 3, 5});
  EXPECT_NEAR(t.x, 1, 1e-4f);
  EXPECT_NEAR(t.y, 0, 1e-4f);
  EXPECT_NEAR(t.z, 7.5f, 1e-4f);
}

TEST_F(PlayerTrackerTest, TheStickDirectionLeads) {
  pb::Vector3 t = TargetWith({1, 0, 5}, {-1, 0, 0});
  EXPECT_NEAR(t.x, -1.5f, 1e-4f);
  EXPECT_NEAR(t.z, 5, 1e-4f);
}

TEST_F(PlayerTrackerTest, TheTargetStaysInTheSectionsCorridor) {
  struct Case {
    pb::Vector3 Robot;
    float X;
    const char* Why;
  };
  // A's corridor centre runs from x 0 at z 0 to x 2 at z 20; its half width is the tracker's 5.
  for (Case c :
       {Case{{20, 0, 10}, 6, "right of A at its middle"}, Case{{-20, 0, 0}, -5, "left of A at its start"},
        Case{{3, 0, 10}, 3, "inside A"}, Case{{20, 0, 60}, 4, "C sets its own bound of 2"}})
    EXPECT_NEAR(TargetWith(c.Robot).x, c.X, 1e-3f) << c.Why;
}

TEST_F(PlayerTrackerTest, AnUnclearedArenaHidesTheNextSection) {
  // The lead would put the target at 46.5, but while B is not clear it stops 5 m short of B's end
  // at 50.
  EXPECT_NEAR(TargetWith({0, 0, 44}).z, 45, 1e-4f);
  planetbot::LevelLoader::Instance()->Sections()[1]->Activate();  // nothing to fight: clear
  EXPECT_NEAR(TargetWith({0, 0, 44}).z, 46.5f, 1e-4f);
}

TEST_F(PlayerTrackerTest, ObstacleSectionsLiftTheCorridor) {
  tracker->OnObstacleEnter();
  // The same position as in the corridor test, where x is limited to 6. Here it passes through
  // unchanged, and the exit brings the limit back.
  EXPECT_NEAR(TargetWith({20, 0, 10}).x, 20, 1e-4f);
  tracker->OnObstacleExit();
  EXPECT_NEAR(TargetWith({20, 0, 10}).x, 6, 1e-3f);
}

TEST_F(PlayerTrackerTest, TheTargetHoldsDuringARespawnAndJumpsAfterIt) {
  pb::Vector3 before = TargetWith({0, 0, 5});
  // The robot moves 10 m on while the target stays put, so the camera does not chase it during the
  // respawn. After the finish the target reaches 15 + 2.5 in one frame, with no glide.
  tracker->OnRespawnStart();
  EXPECT_EQ(TargetWith({0, 0, 15}), before);
  tracker->OnRespawnFinish();
  EXPECT_NEAR(TargetWith({0, 0, 15}).z, 17.5f, 1e-4f);
}

TEST_F(PlayerTrackerTest, ADeadRobotIsNoLongerFollowed) {
  pb::Vector3 before = TargetWith({0, 0, 5});
  // Far more damage than is needed to kill. The tracker itself is not called, so it has to notice
  // the death on its own.
  robot->GetComponent<planetbot::Player>()->TakeDamage(1e6f, planetbot::PlayerDamageSource::Obstacle);
  EXPECT_EQ(TargetWith({0, 0, 15}), before);
}

class StoryCameraTest : public LevelTest {
 protected:
  void Make(int level) {
    // Comes before the scene is built because the intro camera's starting priority depends on the
    // level: it keeps 5 at level 0 and gets 20 at level 3.
    StartRun(level);
    Build(pb::Json::parse(R"([
      { "name": "Intro", "components": [ { "type": "VirtualCamera", "fields": { "Priority": 5 } }, { "type": "IntroCamera" } ] },
      { "name": "Outro", "components": [ { "type": "VirtualCamera", "fields": { "Priority": 1 } }, { "type": "OutroCamera" } ] } ])"));
    Frame();
    intro = scene->FindObject("Intro")->GetComponent<planetbot::IntroCamera>();
    outro = scene->FindObject("Outro")->GetComponent<planetbot::OutroCamera>();
  }
  int Priority(const char* name) {
    return scene->FindObject(name)->GetComponent<pb::VirtualCamera>()->GetPriority();
  }
  planetbot::IntroCamera* intro = nullptr;
  planetbot::OutroCamera* outro = nullptr;
};

TEST_F(StoryCameraTest, TheTutorialKeepsTheIntroCameraAtItsScenePriority) {
  Make(0);
  EXPECT_EQ(Priority("Intro"), 5);
}

TEST_F(StoryCameraTest, TheIntroOpensTheLevelAndHandsOverAfterItsBlend) {
  Make(3);
  EXPECT_EQ(Priority("Intro"), 20);
  int finished = 0;
  intro->OnIntroFinished.AddListener([&] { ++finished; });
  intro->PlayIntro();
  // The priority drops as soon as PlayIntro is called, but the listeners wait for the blend.
  // Nothing has finished at 0.9 s and the event has come once by 1.1 s.
  EXPECT_EQ(Priority("Intro"), 0);
  Seconds(0.9f);
  EXPECT_EQ(finished, 0);
  Seconds(0.2f);
  EXPECT_EQ(finished, 1);
}

TEST_F(StoryCameraTest, TheOutroTakesOverAndFinishesAfterItsBlend) {
  Make(3);
  int finished = 0;
  outro->OnOutroFinished.AddListener([&] { ++finished; });
  outro->PlayOutro();
  // Higher than the 20 the intro holds at the start of a level, so the outro wins whatever state
  // the intro is in.
  EXPECT_EQ(Priority("Outro"), 30);
  Seconds(1.1f);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace leveltest
