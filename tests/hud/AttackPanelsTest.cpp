/*
 * Drives the attack panel and the jetpack panel through keys and touches and checks which presses
 * come out as attack events. Start stores the handedness, builds the controls and subscribes to
 * the panels' events, so it has to run before a test touches a panel. Each event handler appends
 * the button it was given to one shared list, which the tests count and clear between steps. Other
 * checks read the canvas state directly after stepping the clock: fade, slide, scale and mirrored
 * layout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ControlsFixture.h"
#include "player/PlayerFlyState.h"

namespace planetbot {
namespace {

/// Both panels with counters of what they raise.
class AttackPanelsTest : public ControlsFixture {
 protected:
  // The handedness goes into the preferences before Build, because the panels lay themselves out
  // from the stored value as they start. SetUp has wiped the preferences, so this is the one value
  // stored at that point.
  void Start(SettingsButtonsPosition stored = SettingsButtonsPosition::RightHanded) {
    pb::Preferences::SetInt("SettingsButtonsPositionNew", static_cast<int>(stored));
    Build();
    _subs.push_back(AttackUI::OnMissileAttack.Subscribe([this](AttackButton& b) { _raised.push_back(&b); }));
    _subs.push_back(AttackUI::OnShotgunAttack.Subscribe([this](AttackButton& b) { _raised.push_back(&b); }));
    // The jetpack event hands over the interface, unlike the two attack events. The downcast holds
    // because the button behind it in these controls is an AttackButton, and it lets the three
    // sources share one list.
    _subs.push_back(ObstacleUI::OnJetpackButton.Subscribe(
        [this](IAttackButton& b) { _raised.push_back(static_cast<AttackButton*>(&b)); }));
  }
  pb::RectTransform* Rect(AttackButton* b) { return b->GetComponent<pb::RectTransform>(); }
  float JetpackX() { return Rect(_jetpack)->AnchoredPosition.x; }

  // Declared before _subs so that it is destroyed after them: the handlers capture `this` and
  // write into this list.
  std::vector<AttackButton*> _raised;
  std::vector<pb::Subscription> _subs;
};

TEST_F(AttackPanelsTest, TheLeftActionIsGatedByInputStyleAndReload) {
  Start();
  struct Case {
    const char* Name;
    bool Shown;
    AttackButtonStyle Style;
    bool Reloading;
    bool Raised;
  };
  // The reloading row comes last on purpose: ConfirmAttack(100) starts a long reload on the shared
  // missile button, which would block the rows after it. The disabled row shows that the style
  // stops the button itself but not the key bound to the same action.
  const Case cases[] = {
      {"hidden panel", false, AttackButtonStyle::Default, false, false},
      {"default", true, AttackButtonStyle::Default, false, true},
      {"tutorial", true, AttackButtonStyle::Tutorial, false, true},
      {"disabled button, key binding", true, AttackButtonStyle::Disabled, false, true},
      {"hidden button", true, AttackButtonStyle::Hidden, false, false},
      {"reloading", true, AttackButtonStyle::Default, true, false},
  };
  for (const Case& c : cases) {
    _raised.clear();
    if (c.Shown)
      _attackUI->Show(0);
    else
      _attackUI->Hide();
    _attackUI->SetMissileButtonStyle(c.Style);
    if (c.Reloading) _missile->ConfirmAttack(100);
    // Down and up within each row, so the next row starts from a released key. A count of exactly
    // one also shows that the release raises nothing of its own.
    Input().SetKey("q", true);
    Input().SetKey("q", false);
    EXPECT_EQ(_raised.size(), c.Raised ? 1u : 0u) << c.Name;
    // A failed EXPECT_EQ does not end the test, so the list is checked again before it is indexed.
    if (c.Raised && !_raised.empty()) {
      EXPECT_EQ(_raised[0], _missile) << c.Name;
    }
  }
}

TEST_F(AttackPanelsTest, ThePanelsActionsLiveOnlyWhileThePanelIsEnabled) {
  Start();
  _attackUI->Show(0);
  _attackUI->SetEnabled(false);
  Input().SetKey("q", true);
  Input().SetKey("q", false);
  EXPECT_TRUE(_raised.empty());
  // The press made while the component was off is not replayed: the single event expected below
  // comes from the second press.
  _attackUI->SetEnabled(true);
  Input().SetKey("q", true);
  EXPECT_EQ(_raised.size(), 1u);
}

TEST_F(AttackPanelsTest, AButtonDisabledMidPressIsNotLeftStuckWhenEnabledAgain) {
  Start();
  _attackUI->Show(0);
  // Half a second is enough for the fade-in to be over before the finger goes down.
  Step(0.5f);
  Input().PointerDown(0, CenterOf(*_missile));
  _attackUI->SetMissileButtonStyle(AttackButtonStyle::Disabled);
  Input().PointerUp(0, CenterOf(*_missile));
  EXPECT_TRUE(_raised.empty());  // a disabled button writes nothing
  _attackUI->SetMissileButtonStyle(AttackButtonStyle::Default);
  // A second pointer id makes this a new press instead of a continuation of finger 0. One event
  // means the interrupted press neither blocks the button nor adds an event of its own.
  Tap(CenterOf(*_missile), 1);
  ASSERT_EQ(_raised.size(), 1u);
  EXPECT_EQ(_raised[0], _missile);
}

TEST_F(AttackPanelsTest, StylesShowOnTheirButtonsByTheTable) {
  Start();
  struct Case {
    AttackButtonStyle Style;
    bool Active, Tutorial, Enabled;
  };
  // The rows run on one panel, so their order tests the way back too: Hidden has to clear the
  // tutorial flag set by the row before it, and Disabled has to make the hidden button active
  // again.
  const Case cases[] = {
      {AttackButtonStyle::Default, true, false, true},
      {AttackButtonStyle::Tutorial, true, true, true},
      {AttackButtonStyle::Hidden, false, false, true},
      {AttackButtonStyle::Disabled, true, false, false},
  };
  for (const Case& c : cases) {
    _attackUI->SetShotgunButtonStyle(c.Style);
    EXPECT_EQ(_attackUI->ShotgunButtonStyle(), c.Style);
    EXPECT_EQ(_shotgun->GetGameObject().ActiveSelf(), c.Active);
    EXPECT_EQ(_shotgun->AnimateTutorial, c.Tutorial);
    EXPECT_EQ(_shotgun->GetEnabled(), c.Enabled);
    EXPECT_TRUE(_missile->GetGameObject().ActiveSelf());  // the other button keeps its own style
  }
}

TEST_F(AttackPanelsTest, AMissileTutorialTurnsTheRightActionIntoAFailShake) {
  Start();
  _attackUI->Show(0);
  _attackUI->SetMissileButtonStyle(AttackButtonStyle::Tutorial);
  _attackUI->SetShotgunButtonStyle(AttackButtonStyle::Disabled);
  Input().SetKey("e", true);  // another binding of the right action
  EXPECT_TRUE(_raised.empty());
  // The shake grows and shrinks again, so the largest scale seen is kept frame by frame. The
  // tolerance allows for a top that falls between two frames.
  float peak = 0;
  for (int i = 0; i < 30; ++i) {
    _engine.StepFrames(1);
    peak = std::max(peak, ScaleOf(*_shotgun));
  }
  EXPECT_NEAR(peak, 1.2f, 0.02f);

  _attackUI->SetMissileButtonStyle(AttackButtonStyle::Default);
  _attackUI->SetShotgunButtonStyle(AttackButtonStyle::Default);
  // The key has been held since the shake; it must go up here or the later press would not be a
  // new one.
  Input().SetKey("e", false);
  Tap(CenterOf(*_shotgun));
  ASSERT_EQ(_raised.size(), 1u);
  EXPECT_EQ(_raised[0], _shotgun);
  // No time is stepped after this, so the five-second reload is certainly still running when the
  // key goes down.
  _shotgun->ConfirmAttack(5);
  _raised.clear();
  Input().SetKey("e", true);
  EXPECT_TRUE(_raised.empty());  // reloading
  EXPECT_TRUE(_attackUI->ShotgunButtonReloading());
}

TEST_F(AttackPanelsTest, ShowAndHideFadeThePanelAndGateItsTouches) {
  Start();
  auto* group = Find("AttackPanel")->GetComponent<pb::CanvasGroup>();
  EXPECT_EQ(group->Alpha, 0);
  EXPECT_FALSE(group->BlocksRaycasts);
  _attackUI->Show(0.15f);
  EXPECT_TRUE(group->Interactable);
  // 0.1 s lies inside the 0.15 s delay. The next step brings the total to 0.5 s, which leaves 0.35
  // s for the fade itself.
  Step(0.1f);
  EXPECT_EQ(group->Alpha, 0);  // still in the delay
  Step(0.4f);
  EXPECT_NEAR(group->Alpha, 1, 1e-5);
  _attackUI->Hide();
  _attackUI->Show(0.3f);
  _attackUI->Hide();  // the delayed fade-in must not come back after this
  // One second outlasts the 0.3 s delay of the show that was cancelled, so a fade-in left waiting
  // would be visible in the alpha by now.
  Step(1);
  EXPECT_NEAR(group->Alpha, 0, 1e-5);
  Tap(CenterOf(*_missile));
  EXPECT_TRUE(_raised.empty());
}

TEST_F(AttackPanelsTest, TheJetpackPanelSlidesInOnceAndRaisesOnlyWhileShown) {
  Start();
  const float shownX = -240, hiddenX = -130;  // -0.5 x its 260 width
  Input().SetKey("space", true);
  Input().SetKey("space", false);
  EXPECT_TRUE(_raised.empty());  // hidden at start

  _obstacleUI->Show();
  EXPECT_FLOAT_EQ(JetpackX(), hiddenX);
  // Stops partway through the slide, where a restart would jump back to hiddenX and show up in the
  // next comparison.
  Step(0.2f);
  float midway = JetpackX();
  _obstacleUI->Show();  // a second show does nothing
  EXPECT_FLOAT_EQ(JetpackX(), midway);
  EXPECT_FALSE(_jetpack->AnimateTutorial);
  // Together with the 0.2 s above this makes 0.5 s, by which time the slide has ended.
  Step(0.3f);
  EXPECT_NEAR(JetpackX(), shownX, 1e-3);
  EXPECT_TRUE(_jetpack->AnimateTutorial);  // once the slide is over
  EXPECT_FALSE(_jetpack->AutoCancelAttack);

  Tap(CenterOf(*_jetpack));
  ASSERT_EQ(_raised.size(), 1u);
  EXPECT_EQ(_raised[0], _jetpack);

  int reloads = 0;
  _jetpack->OnReloaded.AddListener([&] { ++reloads; });
  // Landing is what ends the jetpack button's reload, and it must be reported once per landing.
  PlayerFlyState::OnJetpackLand.Raise();
  EXPECT_EQ(reloads, 1);

  _obstacleUI->Hide();
  EXPECT_TRUE(_jetpack->AutoCancelAttack);
  EXPECT_FALSE(_jetpack->AnimateTutorial);
  Step(0.5f);
  EXPECT_NEAR(JetpackX(), hiddenX, 1e-3);
  // The list still holds the earlier tap, so it is emptied before checking that the key is dead
  // again.
  _raised.clear();
  Input().SetKey("space", true);
  EXPECT_TRUE(_raised.empty());
}

TEST_F(AttackPanelsTest, AJetpackPanelHiddenMidSlideDoesNotTurnTheHintOnLater) {
  Start();
  _obstacleUI->Show();
  Step(0.1f);
  _obstacleUI->Hide();
  // Waits well past the moment the slide-in would have finished, since finishing is what turns the
  // hint on.
  Step(1);
  EXPECT_FALSE(_jetpack->AnimateTutorial);
  EXPECT_NEAR(JetpackX(), -130, 1e-3);
}

TEST_F(AttackPanelsTest, APressStartedBeforeTheJetpackPanelHidesEndsInAFailShake) {
  Start();
  _obstacleUI->Show();
  Step(0.5f);
  Input().PointerDown(0, CenterOf(*_jetpack));
  // Hiding switches the button to cancelling its attack, so the finger already down gets a shake
  // on release and no jetpack event.
  _obstacleUI->Hide();
  Input().PointerUp(0, CenterOf(*_jetpack));
  EXPECT_TRUE(_raised.empty());
  EXPECT_EQ(Control("<Gamepad>/buttonSouth"), pb::Vector2(0, 0));  // nothing written on release
  float peak = 0;
  for (int i = 0; i < 40; ++i) {
    _engine.StepFrames(1);
    peak = std::max(peak, ScaleOf(*_jetpack));
  }
  EXPECT_NEAR(peak, 1.2f, 0.02f);
}

TEST_F(AttackPanelsTest, LeftHandedPlayersGetTheMirroredLayout) {
  Start();
  auto* missile = Rect(_missile);
  const pb::Vector2 screenRight = CenterOf(*_missile);
  _settings->SetButtonsPosition(SettingsButtonsPosition::LeftHanded);
  EXPECT_EQ(missile->AnchorMin, pb::Vector2(0, 0));
  EXPECT_EQ(missile->AnchoredPosition, pb::Vector2(400, 200));
  // Mirroring keeps the height and reflects x across the 1080 wide screen. The anchor moves from
  // the right edge to the left and the offset changes sign, from -400 to 400.
  EXPECT_EQ(CenterOf(*_missile), pb::Vector2(1080 - screenRight.x, screenRight.y));
  // A layout that merely flipped on each call would return to -400 here.
  _settings->SetButtonsPosition(SettingsButtonsPosition::LeftHanded);  // the same side again
  EXPECT_EQ(missile->AnchoredPosition, pb::Vector2(400, 200));
  _settings->SetButtonsPosition(SettingsButtonsPosition::RightHanded);
  EXPECT_EQ(CenterOf(*_missile), screenRight);
  EXPECT_EQ(missile->AnchorMin, pb::Vector2(1, 0));
}

TEST_F(AttackPanelsTest, AStoredLeftHandMirrorsAtStartAndTheJetpackSlidesOnTheLeft) {
  Start(SettingsButtonsPosition::LeftHanded);
  EXPECT_EQ(Rect(_missile)->AnchoredPosition, pb::Vector2(400, 200));
  EXPECT_EQ(Rect(_shotgun)->AnchorMax, pb::Vector2(0, 0));
  _obstacleUI->Show();
  // The slide is mirrored as well: it runs from 130 to 240, where the right-handed one runs from
  // -130 to -240.
  EXPECT_FLOAT_EQ(JetpackX(), 130);
  Step(0.5f);
  EXPECT_NEAR(JetpackX(), 240, 1e-3);
  // 540 is the middle of the 1080 wide screen.
  EXPECT_LT(CenterOf(*_jetpack).x, 540);
}

TEST_F(AttackPanelsTest, WithoutSettingsThePanelsKeepTheRightHandedLayout) {
  // Calls Build directly, because Start would create the settings component.
  Build(false);
  EXPECT_EQ(Rect(_missile)->AnchoredPosition, pb::Vector2(-400, 200));
  EXPECT_EQ(AttackUI::Instance(), _attackUI);
}

}  // namespace
}  // namespace planetbot
