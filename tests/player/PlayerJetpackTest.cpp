// The jetpack timeline on a real floor: take-off kick, flight, cut-off, landing, and the
// automatic take-off at a ledge.

#include <algorithm>

#include "RobotFixture.h"
#include "hud/AttackButton.h"
#include "hud/ObstacleUI.h"
#include "level/Gameplay.h"

namespace playertest {
namespace {

using planetbot::Gameplay;
using planetbot::MoveStick;
using Events = std::vector<std::string>;

class PlayerJetpackTest : public RobotTest {
 protected:
  // The ten frames let the robot settle on the floor before it takes off. The section is entered
  // before Fly because leaving it ends a flight. Whether the stick is held decides how the flight
  // goes, so tests set it before calling this.
  void TakeOffInObstacle(const std::string& stats = "") {
    Build({0, 0, 0}, stats);
    Frames(10);
    Gameplay::OnPlayerObstacleEnter.Raise();
    movement->Fly();
  }
  /// Frames until `what` holds, at most `seconds`; the seconds it took.
  template <class F>
  float Until(F what, float seconds) {
    float t = 0;
    for (; t < seconds && !what(); t += 1.0f / 60.0f) Frame();
    return t;
  }
};

TEST_F(PlayerJetpackTest, WithTheStickHeldTheKickAndTheFlightStartTogetherThenTheTimerCutsOff) {
  MoveStick::Set({0, 0, 1});
  TakeOffInObstacle();
  ASSERT_TRUE(movement->Flying());
  EXPECT_EQ(events, (Events{"TakeOff"}));
  EXPECT_TRUE(robot->JetpackActive());
  // TakeOff comes with the call to Fly, and Start follows when the kick of a quarter second is
  // over. The number in the Start entry is the length of the flight in seconds.
  float kick = Until([&] { return events.size() > 1; }, 1);
  EXPECT_NEAR(kick, 0.25f, 0.02f);
  EXPECT_EQ(events, (Events{"TakeOff", "Start 3.5"}));
  EXPECT_FLOAT_EQ(movement->Velocity().y, 13);
  // Up about 2.9 and hovering at full steering speed.
  Seconds(1.5f);
  float top = Position().y;
  EXPECT_NEAR(top, 2.9f, 0.2f);
  Seconds(1);
  EXPECT_NEAR(Position().y, top, 0.01f);
  EXPECT_NEAR(pb::Vec3::Magnitude(pb::Vector3(movement->Velocity().x, 0, movement->Velocity().z)), 5.75f,
              1e-3f);
  float cut = Until([&] { return events.size() > 2; }, 2);
  // The 2.5 are the 1.5 s and 1 s already flown since Start, so `cut` itself is only the last
  // second or so.
  EXPECT_NEAR(cut + 2.5f, 3.5f, 0.05f);
  EXPECT_EQ(events, (Events{"TakeOff", "Start 3.5", "Stop"}));
  EXPECT_FALSE(movement->FlyState().Jetpack());
  MoveStick::Release();
  Until([&] { return events.size() > 3; }, 2);
  EXPECT_EQ(events, (Events{"TakeOff", "Start 3.5", "Stop", "Land"}));
  EXPECT_FALSE(robot->JetpackActive());
  EXPECT_NEAR(Position().y, 0, 0.1f);
  Frame();
  EXPECT_TRUE(movement->Running());
}

TEST_F(PlayerJetpackTest, WithoutTheStickTheRobotHoversAndDropsAtTheEndOfTheWindow) {
  TakeOffInObstacle();
  Seconds(1.0f);
  EXPECT_GT(Position().y, 2.5f);
  // The jetpack is still on after 1.7 s and off after 1.8 s, which brackets the end of the window.
  // With the stick idle no flight starts, so neither Start nor Stop appears among the events.
  Seconds(0.7f);
  EXPECT_TRUE(movement->FlyState().Jetpack());
  Seconds(0.1f);
  EXPECT_FALSE(movement->FlyState().Jetpack());
  Until([&] { return !movement->Flying(); }, 2);
  EXPECT_EQ(events, (Events{"TakeOff", "Land"}));
  EXPECT_NEAR(Position().y, 0, 0.1f);
}

TEST_F(PlayerJetpackTest, TheFlightEndsAtOnceWhenTheFingerLiftsOrTheSectionIsLeft) {
  for (bool leaveSection : {false, true}) {
    SCOPED_TRACE(leaveSection ? "section left" : "finger lifted");
    TearDown();
    SetUp();
    MoveStick::Set({0, 0, 1});
    TakeOffInObstacle();
    Seconds(0.5f);
    ASSERT_EQ(events, (Events{"TakeOff", "Start 3.5"}));
    if (leaveSection)
      Gameplay::OnPlayerObstacleExit.Raise();
    else
      MoveStick::Release();
    // More than three seconds of the 3.5 are left, so a Stop within this single frame cannot come
    // from the timer.
    Frame();
    EXPECT_EQ(events, (Events{"TakeOff", "Start 3.5", "Stop"}));
  }
}

TEST_F(PlayerJetpackTest, TheLessOverheatingJetpackFliesLonger) {
  StartRun({planetbot::UniqueEffect::ReduceJetpackOverheating});
  MoveStick::Set({0, 0, 1});
  TakeOffInObstacle();
  // Just past the quarter second of the kick, when Start reports the flight's length. The effect
  // adds one second to the usual 3.5.
  Seconds(0.3f);
  EXPECT_EQ(events, (Events{"TakeOff", "Start 4.5"}));
}

TEST_F(PlayerJetpackTest, AKnockbackInFlightEndsItAndHoldsTheRobotInTheAir) {
  MoveStick::Set({0, 0, 1});
  TakeOffInObstacle();
  Seconds(1);
  float y = Position().y;
  movement->Knockback({1, 0, 0});
  // Stop and Land are both raised within the Knockback call, before any frame runs. Whoever began
  // something at TakeOff thus gets its end although the robot is still in the air.
  EXPECT_EQ(events, (Events{"TakeOff", "Start 3.5", "Stop", "Land"}));
  Seconds(0.9f);
  EXPECT_NEAR(Position().y, y, 0.01f);
}

TEST_F(PlayerJetpackTest, TheGroundDotShowsOnlyWhileFlyingOverNearGround) {
  MoveStick::Set({0, 0, 1});
  // Starting at z 20 leaves floor below for the first check, yet brings the edge within reach of
  // one flight: 16 units at 5.75 per second take about 2.8 s of the 3.5.
  Build({0, 0, 20});
  Frames(10);
  EXPECT_TRUE(robot->IsJetpackDotHidden());
  Gameplay::OnPlayerObstacleEnter.Raise();
  movement->Fly();
  Seconds(0.5f);
  EXPECT_FALSE(robot->IsJetpackDotHidden());
  // Past the far edge there is no ground below at all.
  Until([&] { return Position().z > 36; }, 3);
  EXPECT_TRUE(movement->FlyState().Jetpack());
  EXPECT_TRUE(robot->IsJetpackDotHidden());
}

TEST_F(PlayerJetpackTest, ATakeOffAtTheCeilingGetsNoLift) {
  // A robot at height 3 can no longer be pushed up, so 3.2 is already over the ceiling. Only the
  // upper bound is checked below, since sinking is allowed.
  Build({0, 3.2f, 0});
  Frame();
  movement->Fly();
  Seconds(0.3f);
  EXPECT_LE(Position().y, 3.2f);
}

TEST_F(PlayerJetpackTest, TheButtonTakesOffFromTheGroundAndIsRefusedInTheAir) {
  Build();
  auto* button = engine->CreateGameObject("Button")->AddComponent<planetbot::AttackButton>();
  // Switched on by hand so that an accepted press can be seen to switch it off.
  button->AnimateTutorial = true;
  Frames(10);
  Gameplay::OnPlayerObstacleEnter.Raise();
  planetbot::ObstacleUI::OnJetpackButton.Raise(*button);
  EXPECT_TRUE(movement->Flying());
  EXPECT_FALSE(button->AnimateTutorial);
  // A second press while flying does not start the flight again.
  planetbot::ObstacleUI::OnJetpackButton.Raise(*button);
  EXPECT_EQ(events, (Events{"TakeOff"}));
}

TEST_F(PlayerJetpackTest, AutomaticTakeOffHappensRunningOverALedgeNeverStandingAtIt) {
  Build({0, 0, 34.2f}, "Config/AutoTakeOffStats");
  Frames(10);
  Gameplay::OnPlayerObstacleEnter.Raise();
  // Standing still at the edge: the idle stick counts as ground.
  Seconds(1);
  EXPECT_TRUE(movement->Running());
  MoveStick::Set({0, 0, 1});
  Until([&] { return movement->Flying(); }, 1);
  EXPECT_TRUE(movement->Flying());
  EXPECT_EQ(events.front(), "TakeOff");
  // Shows that the take-off came at the edge: the falling state is entered only further down,
  // below -0.5.
  EXPECT_GT(Position().y, -0.5f);
  // Outside an obstacle section the same ledge is just a fall.
  TearDown();
  SetUp();
  Build({0, 0, 34.2f}, "Config/AutoTakeOffStats");
  Frames(10);
  MoveStick::Set({0, 0, 1});
  Until([&] { return movement->FallingState(); }, 2);
  EXPECT_TRUE(movement->FallingState());
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace playertest
