/*
 * Drives the missile button with simulated fingers and checks when it fires, reloads, animates or
 * passes a drag on to the stick. A release that was not a drag raises the missile attack event;
 * the fixture counts it and lets the test's answer confirm or cancel the attack, which leads to a
 * reload, a short pop or a shake. Time passes only through stepped frames. Several tests set the
 * time scale to zero to separate animations that run on real time from those that follow game
 * time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ControlsFixture.h"

namespace planetbot {
namespace {

/// The missile button on a shown attack panel; every missile attack is answered by `_answer`.
class AttackButtonTest : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    Build();
    _stick->Show();
    _attackUI->Show(0);
    // Gives the panel time to finish appearing before a test touches the button or measures its
    // scale.
    _engine.StepFrames(30);
    _sub = AttackUI::OnMissileAttack.Subscribe([this](AttackButton& b) {
      ++_attacks;
      // Empty unless a test sets it; the attack is then counted but neither confirmed nor
      // cancelled.
      if (_answer) _answer(b);
    });
    _reloaded = _missile->OnReloaded.AddListener([this] { ++_reloads; });
  }

  pb::Vector2 Button() const { return CenterOf(*_missile); }
  pb::Vector2 Value() { return Control("<Gamepad>/leftTrigger"); }
  // The button blocks touches by turning off its image as a raycast target, so that flag tells
  // whether it can be pressed.
  bool Touchable() const { return _missile->GetComponent<pb::CanvasImage>()->RaycastTarget; }
  pb::CanvasText* Seconds() { return Part<pb::CanvasText>("AttackPanel/MissileButton/Seconds"); }
  pb::CanvasImage* Loader() { return Part<pb::CanvasImage>("AttackPanel/MissileButton/Loader"); }
  pb::CanvasImage* Circle0() { return Part<pb::CanvasImage>("AttackPanel/MissileButton/Circle0"); }
  pb::CanvasImage* Highlight() { return Part<pb::CanvasImage>("AttackPanel/MissileButton/Highlight"); }

  /// The largest button scale seen over `seconds` of frames.
  float PeakScaleOver(float seconds) {
    // A shake ends at the scale it began with, so only sampling each frame can show that it
    // happened.
    float peak = 0;
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      _engine.StepFrames(1);
      peak = std::max(peak, ScaleOf(*_missile));
    }
    return peak;
  }

  std::function<void(AttackButton&)> _answer;
  int _attacks = 0;
  int _reloads = 0;
  int _reloaded = 0;
  pb::Subscription _sub;
};

TEST_F(AttackButtonTest, TheGestureTableDecidesWhatAPressWritesAndWhereItGoes) {
  struct Case {
    const char* Name;
    std::vector<pb::Vector2> Moves;  // from the button centre, in pixels
    bool AutoCancel;
    int Attacks;           // release fired the action
    bool SteeredTheStick;  // the drag reached the stick
  };
  const Case cases[] = {
      {"tap", {}, false, 1, false},
      {"small wobble", {{4, 3}}, false, 1, false},
      {"drag", {{0, 30}, {0, 90}}, false, 0, true},
      {"auto-cancelled tap", {}, true, 0, false},
  };
  for (const Case& c : cases) {
    _attacks = 0;
    _missile->AutoCancelAttack = c.AutoCancel;
    bool steered = false;
    Input().PointerDown(3, Button());
    EXPECT_EQ(Value(), pb::Vector2(0, 0)) << c.Name;
    for (pb::Vector2 m : c.Moves) {
      Input().PointerMove(3, Button() + m);
      // Remembered across the moves, because the release sets the stick back to zero and would
      // hide the steering.
      steered = steered || Control("<Gamepad>/leftStick") != pb::Vector2(0, 0);
    }
    Input().PointerUp(3, Button() + (c.Moves.empty() ? pb::Vector2(0, 0) : c.Moves.back()));
    EXPECT_EQ(_attacks, c.Attacks) << c.Name;
    // The trigger keeps its value of 1 after a firing release, which is why the loop writes 0
    // before the next case.
    EXPECT_EQ(Value().x, c.Attacks ? 1.0f : 0.0f) << c.Name;
    EXPECT_EQ(steered, c.SteeredTheStick) << c.Name;
    EXPECT_EQ(Control("<Gamepad>/leftStick"), pb::Vector2(0, 0)) << c.Name << ": the release ends the steer";
    Step(1);  // let every animation finish
    Input().WriteControl("<Gamepad>/leftTrigger", 0.0f);
  }
}

TEST_F(AttackButtonTest, ADragIsHandedToTheStickFromWhereTheFingerFirstMoved) {
  Input().PointerDown(0, Button());
  Input().PointerMove(0, Button() + pb::Vector2(0, 20));   // past the threshold: the origin
  Input().PointerMove(0, Button() + pb::Vector2(0, 111));  // 91 further up
  // Measured from the first move past the threshold: 111 - 20 = 91 pixels give half deflection.
  // Counting from the press would use 111 and give more.
  EXPECT_NEAR(Control("<Gamepad>/leftStick").y, 0.5f, 1e-5);
  auto* base = Part<pb::RectTransform>("Stick/Base");
  EXPECT_TRUE(base->GetGameObject().ActiveSelf());
  EXPECT_EQ(base->AnchoredPosition, Button() + pb::Vector2(0, 20) - pb::Vector2(540, 960));
  Input().PointerUp(0, Button() + pb::Vector2(0, 111));
  EXPECT_FALSE(base->GetGameObject().ActiveSelf());
  EXPECT_EQ(_attacks, 0);
}

TEST_F(AttackButtonTest, AConfirmedAttackReloadsWithACountdownAndComesBackReady) {
  _answer = [](AttackButton& b) { b.ConfirmAttack(3); };
  Tap(Button());
  EXPECT_FALSE(Touchable());
  EXPECT_TRUE(_missile->Reloading());
  EXPECT_TRUE(_attackUI->MissileButtonReloading());
  // Quarter-second frames keep the clock exact, so the halves are real halves.
  _engine.StepFrames(1, 0.25f);
  EXPECT_EQ(Seconds()->Text, "3");  // 2.75 s left
  _engine.StepFrames(1, 0.25f);
  EXPECT_EQ(Seconds()->Text, "2");  // 2.5 s: halves go to even
  // The fill is the elapsed share of the reload: 0.5 of 3 seconds here, and 1.5 of 3 further down.
  EXPECT_NEAR(Loader()->FillAmount, 0.5f / 3, 1e-5);
  EXPECT_TRUE(Loader()->GetEnabled());

  // Had this call restarted the timer with 1 second, the reload would be over after the next four
  // frames.
  _missile->ConfirmAttack(1);  // while reloading: nothing at all
  _engine.StepFrames(4, 0.25f);
  EXPECT_TRUE(_missile->Reloading());
  EXPECT_EQ(Seconds()->Text, "2");  // 1.5 s: to even again
  EXPECT_NEAR(Loader()->FillAmount, 0.5f, 1e-5);

  Tap(Button());  // untouchable while it reloads
  EXPECT_EQ(_attacks, 1);
  // Brings the total to 11 quarter seconds, 2.75 of 3, so the button must still be reloading.
  _engine.StepFrames(5, 0.25f);
  EXPECT_EQ(_reloads, 0);
  _engine.StepFrames(1, 0.25f);  // the timer runs out
  EXPECT_FALSE(_missile->Reloading());
  EXPECT_TRUE(Touchable());
  EXPECT_EQ(_reloads, 1);
  EXPECT_FALSE(Loader()->GetEnabled());
  Step(1);
  EXPECT_FALSE(Highlight()->GetEnabled());
}

TEST_F(AttackButtonTest, AnAttackWithoutReloadIsTouchableAgainAfterThePop) {
  // Zero and negative reload times behave alike: no reload starts and no reloaded event is raised,
  // but the button stays blocked until its animation is over.
  for (float reload : {0.0f, -1.0f}) {
    _answer = [reload](AttackButton& b) { b.ConfirmAttack(reload); };
    Tap(Button());
    EXPECT_FALSE(Touchable()) << reload;
    Step(0.25f);  // the press (0.1 s), the pop (0.1 s), not yet the scale back
    EXPECT_FALSE(Touchable()) << reload;
    Step(0.15f);
    EXPECT_TRUE(Touchable()) << reload;
    EXPECT_FALSE(_missile->Reloading());
    EXPECT_NEAR(ScaleOf(*_missile), 1, 1e-4);
    EXPECT_EQ(_reloads, 0);
  }
}

TEST_F(AttackButtonTest, ARefusedAttackShakesAndStaysTouchable) {
  _answer = [](AttackButton& b) { b.CancelAttack(); };
  Tap(Button());
  // The scale has to be followed while the shake runs, as it peaks near 1.2 and is back at 1
  // afterwards.
  float peak = PeakScaleOver(0.6f);
  EXPECT_NEAR(peak, 1.2f, 0.02f);
  EXPECT_NEAR(ScaleOf(*_missile), 1, 1e-4);
  EXPECT_TRUE(Touchable());
  EXPECT_FALSE(_missile->Reloading());
}

TEST_F(AttackButtonTest, AtTimeScaleZeroOnlyTheRealTimeAnimationsMove) {
  pb::Time::SetTimeScale(0);
  Input().PointerDown(0, Button());
  Step(0.2f);
  EXPECT_NEAR(ScaleOf(*_missile), 0.8f, 1e-4);  // the press plays
  _answer = [](AttackButton& b) { b.ConfirmAttack(3); };
  Input().PointerUp(0, Button());
  Step(1);
  // The pop follows game time, so the button stays at its pressed size of 0.8.
  EXPECT_NEAR(ScaleOf(*_missile), 0.8f, 1e-4);  // the release pop stands still
  EXPECT_TRUE(_missile->Reloading());
  _engine.StepFrames(1);
  EXPECT_EQ(Seconds()->Text, "3");  // the reload does not advance

  _missile->AnimateFail();
  float peak = PeakScaleOver(0.5f);
  EXPECT_NEAR(peak, 1.2f, 0.02f);  // the fail shake plays

  _missile->ConfirmLanding();  // the ready flash plays too
  EXPECT_TRUE(Highlight()->GetEnabled());
  Step(1);
  EXPECT_FALSE(Highlight()->GetEnabled());
  // The landing raises the reloaded event even though the timer is still running. When the timer
  // later runs out it raises the event again, which gives the 2 at the end.
  EXPECT_EQ(_reloads, 1);

  pb::Time::SetTimeScale(1);
  Step(3.5f);
  EXPECT_FALSE(_missile->Reloading());
  EXPECT_EQ(_reloads, 2);
}

TEST_F(AttackButtonTest, TheTutorialRippleRepeatsEveryTwoRealSecondsUntilCleared) {
  pb::Time::SetTimeScale(0);
  _missile->AnimateTutorial = true;
  _engine.StepFrames(1);
  EXPECT_TRUE(Circle0()->GetEnabled());  // at once
  Step(0.7f);
  EXPECT_FALSE(Circle0()->GetEnabled());
  // Together with the 0.7 seconds before, this makes 2.05, just past the repeat interval.
  Step(1.35f);  // 2 s after the first
  EXPECT_TRUE(Circle0()->GetEnabled());
  // Clearing the flag lets the ripple in progress finish but starts no new one, even after more
  // than two further seconds.
  _missile->AnimateTutorial = false;
  Step(0.7f);
  EXPECT_FALSE(Circle0()->GetEnabled());
  Step(3);
  EXPECT_FALSE(Circle0()->GetEnabled());
}

TEST_F(AttackButtonTest, OnlyTheFingerThatPressedCanFireOrSteer) {
  Input().PointerDown(0, Button());
  Input().PointerDown(1, Button() + pb::Vector2(10, 0));  // a second finger on the same button
  // The second finger moves 80 pixels, far enough to steer had it been the one that pressed first.
  // Its release must not use up the first finger's press either.
  Input().PointerMove(1, Button() + pb::Vector2(10, 80));
  Input().PointerUp(1, Button() + pb::Vector2(10, 80));
  EXPECT_EQ(_attacks, 0);
  EXPECT_EQ(Control("<Gamepad>/leftStick"), pb::Vector2(0, 0));
  Input().PointerUp(0, Button());
  EXPECT_EQ(_attacks, 1);
}

}  // namespace
}  // namespace planetbot
