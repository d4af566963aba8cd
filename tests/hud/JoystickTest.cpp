/*
 * Drives the floating joystick with fingers and with written control values, and checks what comes
 * out. Pointer events move the base and knob and set the `<Gamepad>/leftStick` control at once.
 * The stick's `Motion` follows that control on a stepped frame, so a test that steers calls
 * `StepFrames` before it checks the direction. The last test follows the direction on into
 * `MoveStick` and `PlayerInput`, with a stick loaded and without one.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "player/MoveStick.h"
#include "player/PlayerInput.h"

namespace planetbot {
namespace {

class JoystickTest : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    Build();
    // A hidden stick takes no touches, so the pointer tests need it shown first.
    _stick->Show();
  }
  pb::RectTransform* Base() { return Part<pb::RectTransform>("Stick/Base"); }
  pb::RectTransform* KnobRect() { return _knob->GetComponent<pb::RectTransform>(); }
  pb::Vector2 StickValue() { return Control("<Gamepad>/leftStick"); }

  const pb::Vector2 _origin{300, 500};  // inside the touch area (left half, lower part)
};

// The knob stops 182 canvas units from the origin, and the control value is the clamped offset
// divided by 182. The drag (300, 400) is 500 long, so it shrinks to 182 * (0.6, 0.8) = (109.2,
// 145.6); (91, 0) is within range and gives 91 / 182 = 0.5.
TEST_F(JoystickTest, TheBaseFloatsToTheFingerAndTheKnobIsClampedToTheRange) {
  struct Case {
    pb::Vector2 Drag;       // screen pixels from the origin (canvas scale 1)
    pb::Vector2 KnobDelta;  // canvas units from the origin
    pb::Vector2 Value;
  };
  const Case cases[] = {
      {{400, 0}, {182, 0}, {1, 0}},
      {{91, 0}, {91, 0}, {0.5f, 0}},
      {{0, -50}, {0, -50}, {0, -50.0f / 182}},
      {{300, 400}, {109.2f, 145.6f}, {0.6f, 0.8f}},
  };
  // (300, 500) - (540, 960) = (-240, -460).
  const pb::Vector2 originLocal = _origin - pb::Vector2(540, 960);  // from the canvas centre
  for (const Case& c : cases) {
    Input().PointerDown(0, _origin);
    EXPECT_TRUE(Base()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Base()->AnchoredPosition, originLocal);
    EXPECT_FALSE(_knob->Active());  // hidden until the finger moves
    Input().PointerMove(0, _origin + c.Drag);
    EXPECT_TRUE(_knob->Active());
    EXPECT_TRUE(_stick->JoystickActive());
    EXPECT_NEAR(KnobRect()->AnchoredPosition.x, originLocal.x + c.KnobDelta.x, 1e-3);
    EXPECT_NEAR(KnobRect()->AnchoredPosition.y, originLocal.y + c.KnobDelta.y, 1e-3);
    EXPECT_NEAR(StickValue().x, c.Value.x, 1e-5);
    EXPECT_NEAR(StickValue().y, c.Value.y, 1e-5);
    _engine.StepFrames(1);
    // Motion drops the deflection: stick y becomes z, and a half-pushed stick still yields a unit
    // vector.
    pb::Vector3 expected = glm::normalize(pb::Vector3(c.Value.x, 0, c.Value.y));
    EXPECT_NEAR(_stick->Motion().x, expected.x, 1e-5);
    EXPECT_NEAR(_stick->Motion().z, expected.z, 1e-5);
    EXPECT_TRUE(_stick->Moving());
    Input().PointerUp(0, _origin + c.Drag);
    EXPECT_EQ(StickValue(), pb::Vector2(0, 0));
    EXPECT_FALSE(Base()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(_knob->Active());
  }
}

// The threshold lies between two of the rows: 0.000001 reads as still, while 0.0001 already gives
// a full unit direction.
TEST_F(JoystickTest, MotionCarriesOnlyTheDirectionAboveTheThreshold) {
  struct Case {
    pb::Vector2 Value;
    pb::Vector3 Motion;
    bool Moving;
  };
  const Case cases[] = {
      {{0.0001f, 0}, {1, 0, 0}, true},
      {{0, -0.3f}, {0, 0, -1}, true},
      {{0.000001f, 0}, {0, 0, 0}, false},
      {{0, 0}, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    Input().WriteControl("<Gamepad>/leftStick", c.Value);
    _engine.StepFrames(1);
    EXPECT_NEAR(_stick->Motion().x, c.Motion.x, 1e-5);
    EXPECT_NEAR(_stick->Motion().z, c.Motion.z, 1e-5);
    EXPECT_EQ(_stick->Moving(), c.Moving);
  }
  // The keys of the same action steer too.
  Input().SetKey("d", true);
  _engine.StepFrames(1);
  EXPECT_EQ(_stick->Motion(), pb::Vector3(1, 0, 0));
}

// Finger 1 presses, moves and lifts while finger 0 holds the stick at 100 / 182, and neither the
// value nor the base changes. It gets the stick only by a new press after finger 0 has lifted.
TEST_F(JoystickTest, OnlyTheOwningFingerMovesOrEndsTheStick) {
  Input().PointerDown(0, _origin);
  Input().PointerMove(0, _origin + pb::Vector2(100, 0));
  pb::Vector2 held = StickValue();
  pb::Vector2 base = Base()->AnchoredPosition;

  Input().PointerDown(1, {150, 300});  // a second finger on the area
  Input().PointerMove(1, {150, 600});
  EXPECT_EQ(StickValue(), held);
  EXPECT_EQ(Base()->AnchoredPosition, base);
  Input().PointerUp(1, {150, 600});
  EXPECT_EQ(StickValue(), held);
  EXPECT_TRUE(_knob->Active());

  Input().PointerUp(0, _origin + pb::Vector2(100, 0));
  EXPECT_EQ(StickValue(), pb::Vector2(0, 0));
  // Free again: the next finger takes it.
  Input().PointerDown(1, {150, 300});
  Input().PointerMove(1, {150, 400});
  EXPECT_NEAR(StickValue().y, 100.0f / 182, 1e-5);
}

TEST_F(JoystickTest, ADragHandedOverWhileAnotherFingerOwnsTheStickIsIgnored) {
  Input().PointerDown(0, _origin);
  Input().PointerMove(0, _origin + pb::Vector2(0, 50));
  pb::Vector2 held = StickValue();
  // Finger 0 is the owner, so neither the drag nor the end of pointer 7 may touch the held 50 /
  // 182.
  _knob->ReceiveDragFromTriggerButton({0, 0}, {100, 0}, 7);
  EXPECT_EQ(StickValue(), held);
  _knob->EndDragFromTriggerButton(7);
  EXPECT_EQ(StickValue(), held);
  EXPECT_TRUE(_knob->Active());
}

TEST_F(JoystickTest, AHiddenStickReadsStillAndTakesNoTouches) {
  Input().WriteControl("<Gamepad>/leftStick", pb::Vector2(1, 0));
  _engine.StepFrames(1);
  EXPECT_TRUE(_stick->Moving());
  _stick->Hide();
  EXPECT_EQ(_stick->Motion(), pb::Vector3(0, 0, 0));  // at once, not a frame later
  // The control still holds (1, 0) here, so the zero comes from the stick being hidden and not
  // from the input.
  _engine.StepFrames(1);
  EXPECT_EQ(_stick->Motion(), pb::Vector3(0, 0, 0));
  EXPECT_FALSE(_stick->Moving());
  Input().PointerDown(0, _origin);
  EXPECT_FALSE(Base()->GetGameObject().ActiveSelf());
  Input().PointerUp(0, _origin);
  EXPECT_EQ(JoystickUI::Instance(), _stick);
}

TEST_F(JoystickTest, TheRobotAndTheLevelSteerByTheLoadedStickThenByTheFedDirection) {
  MoveStick::Set(pb::Vector3(0, 0, -1));
  ASSERT_EQ(MoveStickSource::Current(), _stick);
  Input().WriteControl("<Gamepad>/leftStick", pb::Vector2(1, 0));
  _engine.StepFrames(1);
  EXPECT_EQ(MoveStick::Motion(), pb::Vector3(1, 0, 0));
  EXPECT_EQ(PlayerInput::Motion(), pb::Vector3(1, 0, 0));
  // A loaded stick at rest wins over the fed direction (0, 0, -1): the robot stands still instead
  // of falling back to it.
  Input().WriteControl("<Gamepad>/leftStick", pb::Vector2(0, 0));
  _engine.StepFrames(1);
  EXPECT_FALSE(PlayerInput::Moving());
  EXPECT_FALSE(PlayerInput::JoystickActive());  // no finger on the stick

  pb::Object::Destroy(_controls);
  _engine.StepFrames(1);
  EXPECT_EQ(MoveStickSource::Current(), nullptr);
  EXPECT_EQ(PlayerInput::Motion(), pb::Vector3(0, 0, -1));
  EXPECT_TRUE(PlayerInput::JoystickActive());  // without a stick: while moving
  // The fed direction is static state, released here so that it does not steer a later test.
  MoveStick::Release();
}

}  // namespace
}  // namespace planetbot
