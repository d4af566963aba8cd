/*
 * Checks when a valve lets the robot through, counts it as passed and shuts behind it. Tests call
 * Make first, which builds the scene and hooks up two counters, then drive the valve by its
 * trigger methods, by direct calls or by the static jetpack landing event. The robot is placed by
 * hand between entering and leaving, since the valve judges a pass by where the robot is when it
 * leaves. The gate's state is read from its collider: IsTrigger means open, solid means shut.
 */
#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "level/Valve.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/Player.h"
#include "player/PlayerFlyState.h"
#include "player/PlayerMovement.h"

namespace leveltest {
namespace {

using planetbot::Player;
using planetbot::PlayerFlyState;
using planetbot::Valve;

/// A valve at the origin facing +z and a robot (with movement, for the fall test).
class ValveTest : public LevelTest {
 protected:
  void Make(bool closeOnPass = true, bool openAtOnce = false) {
    Build(pb::Json::parse(R"([
      { "id": "valve", "name": "Valve", "components": [ { "type": "BoxCollider", "fields": { "Size": [6, 2, 1] } },
          { "type": "Valve", "fields": { "CloseOnPass": )" +
                          std::string(closeOnPass ? "true" : "false") + R"( } } ] },
      { "id": "robot", "name": "Robot", "tag": "Player", "position": [0, 0, -3], "components": [
          { "type": "CharacterController", "fields": { "Center": [0, 1, 0] } },
          { "type": "Player" }, { "type": "PlayerMovement" } ] } ])"));
    // Opens the valve before its first frame, so a test can show that starting up does not shut it
    // again.
    if (openAtOnce) scene->FindObject("Valve")->GetComponent<Valve>()->Open();
    Frame();
    valve = scene->FindObject("Valve")->GetComponent<Valve>();
    robot = scene->FindObject("Robot")->GetComponent<Player>();
    gate = valve->GetGameObject().GetComponent<pb::BoxCollider>();
    controller = robot->GetGameObject().GetComponent<pb::CharacterController>();
    // Counts the event of this one valve, while the subscription below counts the static event
    // shared by all valves. Make is meant to run once per test, as it adds a listener each time.
    valve->OnPassed.AddListener([this] { ++passed; });
    _sub = Valve::OnValvePassed.Subscribe([this](Valve&) { ++announced; });
  }
  /// Puts the robot somewhere without the physics world's help.
  void Put(float x, float y, float z) {
    // The controller stays disabled afterwards, so further trigger calls are up to the test.
    controller->SetEnabled(false);
    robot->GetTransform().SetPosition(pb::Vector3(x, y, z));
  }
  // The sign of exitZ picks the side: positive leaves in front of the valve, negative goes back to
  // where the robot came from.
  void WalkThrough(float exitZ) {
    valve->OnTriggerEnter(*controller);
    Put(0, 0, exitZ);
    valve->OnTriggerExit(*controller);
  }

  Valve* valve = nullptr;
  Player* robot = nullptr;
  pb::BoxCollider* gate = nullptr;
  pb::CharacterController* controller = nullptr;
  int passed = 0;
  int announced = 0;

 private:
  // Kept as a member so that the subscription lasts as long as the counter it changes.
  pb::Subscription _sub;
};

TEST_F(ValveTest, IsSolidUntilOpened) {
  Make();
  EXPECT_FALSE(gate->IsTrigger);
  valve->Open();
  EXPECT_TRUE(gate->IsTrigger);
}

TEST_F(ValveTest, AnOpeningBeforeTheValvesFirstFrameStands) {
  Make(true, true);
  EXPECT_TRUE(gate->IsTrigger);
}

TEST_F(ValveTest, LeavingForwardsPassesOnceAndClosesBehind) {
  Make();
  valve->Open();
  WalkThrough(2);
  EXPECT_TRUE(valve->Passed());
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(gate->IsTrigger);
  // A second walk through a passed valve must not count again.
  WalkThrough(3);
  EXPECT_EQ(passed, 1);
  // Once passed, the controller's opening walk leaves the gate shut behind the robot.
  valve->Open();
  EXPECT_FALSE(gate->IsTrigger);
}

TEST_F(ValveTest, LeavingBackwardsDoesNotPass) {
  Make();
  valve->Open();
  WalkThrough(-2);
  EXPECT_FALSE(valve->Passed());
  EXPECT_EQ(announced, 0);
  // A robot that turned back has not passed, so the gate stays open for the next attempt.
  EXPECT_TRUE(gate->IsTrigger);
}

TEST_F(ValveTest, WithoutCloseOnPassTheGateStaysOpen) {
  Make(false);
  valve->Open();
  WalkThrough(2);
  EXPECT_TRUE(valve->Passed());
  EXPECT_TRUE(gate->IsTrigger);
}

TEST_F(ValveTest, AFallingRobotDoesNotPass) {
  Make();
  valve->Open();
  valve->OnTriggerEnter(*controller);
  // The same z = 2 counts as a pass elsewhere. The height of -3 makes the difference.
  Put(0, -3, 2);
  valve->OnTriggerExit(*controller);
  EXPECT_FALSE(valve->Passed());
}

TEST_F(ValveTest, AJetpackLandingBeyondTheValvePassesItEvenUnopened) {
  Make();
  // The robot flew over: there is no trigger call and the valve was never opened, so the landing
  // event alone has to count the pass.
  Put(0, 0, 4);
  PlayerFlyState::OnJetpackLand.Raise();
  EXPECT_TRUE(valve->Passed());
  EXPECT_EQ(announced, 1);
}

TEST_F(ValveTest, AJetpackLandingInsideTheTriggerWaitsForTheExit) {
  Make();
  valve->Open();
  valve->OnTriggerEnter(*controller);
  // Already in front of the valve's centre, but inside the gate, which reaches to z = 0.5. Closing
  // now would shut the robot in.
  Put(0, 0, 0.3f);
  PlayerFlyState::OnJetpackLand.Raise();
  EXPECT_FALSE(valve->Passed());
}

TEST_F(ValveTest, OnlyTheTaggedRobotCountsInTheTrigger) {
  Make();
  valve->Open();
  // Removed after the valve has started, so the tag has to be checked at the moment of the trigger
  // call.
  robot->GetGameObject().SetTag("Untagged");
  WalkThrough(2);
  EXPECT_FALSE(valve->Passed());
}

TEST_F(ValveTest, RespawnReArmsAPassedValveAndOpensIt) {
  Make();
  valve->Open();
  WalkThrough(2);
  ASSERT_TRUE(valve->Passed());
  // Clears the pass and opens the gate in one call, with no Open from the test. The walk below is
  // then announced a second time.
  valve->OnRespawn();
  EXPECT_FALSE(valve->Passed());
  EXPECT_TRUE(gate->IsTrigger);
  WalkThrough(2);
  EXPECT_EQ(announced, 2);
}

TEST_F(ValveTest, InFrontMeansAlongTheForwardOnTheGround) {
  Make();
  valve->GetTransform().SetEulerAngles(pb::Vector3(0, 90, 0));  // facing +x
  struct Case {
    pb::Vector3 At;
    bool InFront;
  };
  // Height is ignored, so five units straight up is not in front, while (0.5, 3, -2) is, thanks to
  // its positive x. Five units along z is exactly sideways, and 0.00001 along x is too little to
  // count.
  for (Case c : {Case{{1, 0, 0}, true}, Case{{-1, 0, 0}, false}, Case{{0, 0, 5}, false},
                 Case{{0, 5, 0}, false}, Case{{0.00001f, 0, 0}, false}, Case{{0.5f, 3, -2}, true}}) {
    Put(c.At.x, c.At.y, c.At.z);
    EXPECT_EQ(valve->IsInFront(robot->GetTransform()), c.InFront) << c.At.x << "," << c.At.y << "," << c.At.z;
  }
}

}  // namespace
}  // namespace leveltest
