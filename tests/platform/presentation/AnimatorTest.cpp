/*
 * Runs an animator frame by frame on a controller loaded from the test content and checks which
 * state it is in and what it called on the way. The event receiver and the state behaviour both
 * append lines to one journal, so their order in it shows how state changes and clip events
 * interleave. The journal outlives a single test, so the fixture empties it before it builds the
 * robot.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "PresentationFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/presentation/Animator.h"

using namespace presentationtest;
using ::testing::ElementsAre;

namespace animtest {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

/// Answers the test controller's animation events.
class EventReceiver : public pb::Component {
 public:
  // The time is stamped when the call arrives, so the journal shows the frame in which an event
  // fired, not the time written in its clip.
  void Step(std::string which) { Journal().push_back("step " + which + " @" + Now()); }
  void Hit(int damage) { Journal().push_back("hit " + std::to_string(damage) + " @" + Now()); }
  void Windup() { Journal().push_back("windup @" + Now()); }
  // Events reach these methods by the names registered here, so a renamed string leaves the
  // content's events without a receiver.
  static void Describe(pb::Fields<EventReceiver>& f) {
    f.Method("Step", &EventReceiver::Step)
        .Method("Hit", &EventReceiver::Hit)
        .Method("Windup", &EventReceiver::Windup);
  }

 private:
  // Game time to one decimal, enough to tell frames of 0.1 s apart. It follows the time scale, not
  // real time.
  static std::string Now() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", pb::Engine::Current().GameTime());
    return buf;
  }
};
PB_REGISTER_COMPONENT(EventReceiver);

class RecordingBehaviour : public pb::StateBehaviour {
 public:
  void OnStateEnter(pb::Animator&, const pb::AnimatorStateInfo& s) override {
    Journal().push_back("enter " + s.Name);
  }
  void OnStateExit(pb::Animator&, const pb::AnimatorStateInfo& s) override {
    Journal().push_back("exit " + s.Name);
  }
};
PB_REGISTER_STATE_BEHAVIOUR(RecordingBehaviour);

struct AnimatorTest : PresentationTest {
  pb::Animator* animator = nullptr;
  void SetUp() override {
    PresentationTest::SetUp();
    Journal().clear();
    auto* robot = Make("robot");
    robot->AddComponent<EventReceiver>();
    animator = robot->AddComponent<pb::Animator>();
    animator->SetController(pb::Assets::Load<pb::AnimatorController>("Animation/Robot"));
  }
  std::string State() { return animator->GetCurrentStateInfo().Name; }
};

// The event at clip time 0 is stamped 0.1 because the first frame has already advanced the clock.
// Later loops fire as the clip wraps, at 1.0 and 2.0.
TEST_F(AnimatorTest, StartsInTheDefaultStateAndFiresItsTimeZeroEventOncePerLoop) {
  EXPECT_EQ(State(), "Idle");
  Run(2.05f);
  EXPECT_THAT(Journal(), ElementsAre("step idle @0.1", "step idle @1.0", "step idle @2.0"));
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionAndIsUsedUp) {
  Run(0.3f);
  animator->SetTrigger("Attack");
  Run(0.1f);
  EXPECT_EQ(State(), "Attack");
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsTag("Attacking"));
  Run(1.2f);  // the exit time brings it back to Idle, and the trigger does not fire again
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, EventsFireAtTheirClipTimesInTimeOrder) {
  animator->Play("Attack");
  Run(1.0f);
  EXPECT_THAT(Journal(), ElementsAre("enter Attack", "windup @0.2", "hit 7 @0.4", "exit Attack"));
}

// Moving alone leaves it in Idle until Speed is 0.8 as well. The way back needs only Moving to be
// false, since Speed is still 0.8 then.
TEST_F(AnimatorTest, AllConditionsOfATransitionMustHold) {
  animator->SetBool("Moving", true);
  Run(0.2f);
  EXPECT_EQ(State(), "Idle");
  animator->SetFloat("Speed", 0.8f);
  Run(0.1f);
  EXPECT_EQ(State(), "Run");
  animator->SetBool("Moving", false);
  Run(0.1f);
  EXPECT_EQ(State(), "Idle");
}

// A single frame runs, so Attack is left before its windup at 0.2 can fire.
TEST_F(AnimatorTest, AnyStateTransitionsWinFromEveryState) {
  animator->Play("Attack");
  animator->SetBool("Dead", true);
  Run(0.1f);
  EXPECT_EQ(State(), "Death");
  EXPECT_THAT(Journal(), ElementsAre("enter Attack", "exit Attack"));
}

TEST_F(AnimatorTest, StandsStillAtTimeScaleZero) {
  animator->Play("Attack");
  // Run counts real time, so frames do pass here while game time, and with it the clip, stays at
  // 0.
  engine->SetTimeScale(0);
  Run(3);
  EXPECT_EQ(State(), "Attack");
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().NormalizedTime, 0);
}

// At double speed clip time 0.2 is reached after 0.1 s of game time and clip time 0.4 after 0.2 s,
// so both stamps are halved.
TEST_F(AnimatorTest, SpeedScalesClipTime) {
  animator->Speed = 2;
  animator->Play("Attack");
  Run(0.2f);
  EXPECT_THAT(Journal(), ElementsAre("enter Attack", "windup @0.1", "hit 7 @0.2"));
}

TEST_F(AnimatorTest, UnknownNamesAreReportedNotFatal) {
  pb::LogCapture log;
  animator->SetBool("Flying", true);
  animator->SetFloat("Moving", 1);  // exists, but as a bool
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "no bool parameter \"Flying\""));
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "no float parameter \"Moving\""));
  // The float written to a bool parameter was dropped, not converted. Setters only warn about a
  // wrong name, while Play throws on a state it does not have.
  EXPECT_FALSE(animator->GetBool("Moving"));
  EXPECT_THROW(animator->Play("Fly"), pb::ArgumentError);
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsReported) {
  pb::LogCapture log;
  animator->GetGameObject().GetComponent<EventReceiver>()->SetEnabled(false);
  // One frame is enough, since Idle's event at time zero is due in the first one.
  Run(0.1f);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "\"Step\""));
}

TEST_F(AnimatorTest, ReadsControllersFromContentWithTheirProblemsReported) {
  std::vector<std::string> problems;
  pb::Json j = pb::Json::parse(R"({"States": [{"Name": "A", "Events": [{"Time": 1}],
      "Transitions": [{"To": "A", "Conditions": [{"Parameter": "x", "Mode": "Sometimes"}]}]}],
      "Parameters": [{"Name": "x", "Type": "Colour"}]})");
  pb::AnimatorController c;
  pb::ReadContext ctx("test");
  pb::ReadInto(c, j, ctx);
  // The text holds an event that names no method, a condition with the mode "Sometimes" and a
  // parameter of type "Colour". Reading goes on past such problems, so the state and the parameter
  // still arrive.
  EXPECT_EQ(ctx.Problems().size(), 3u);
  ASSERT_EQ(c.States.size(), 1u);
  EXPECT_EQ(c.Parameters[0].Type, pb::AnimatorParameterType::Bool);  // the default stays
}

}  // namespace animtest
