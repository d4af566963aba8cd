/*
 * Plays a timed list of pointer steps through the engine's input and checks that the stick and the
 * missile button respond as they do to fingers.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/input/ScriptedInputSource.h"

namespace planetbot {
namespace {

class ScriptedControlsTest : public ControlsFixture {};

// Builds one step; at is in seconds from the start of the script, and pointer tells the fingers
// apart.
pb::InputScriptStep Pointer(float at, pb::InputScriptAction action, int pointer, pb::Vector2 position) {
  pb::InputScriptStep s;
  s.At = at;
  s.Action = action;
  s.Pointer = pointer;
  s.Position = position;
  return s;
}

TEST_F(ScriptedControlsTest, AScriptSteersAndFiresThroughTheSameTouchesAsAFinger) {
  Build();
  _stick->Show();
  _attackUI->Show(0);
  int missiles = 0;
  auto sub = AttackUI::OnMissileAttack.Subscribe([&](AttackButton& b) {
    ++missiles;
    // The test stands in for the game here: confirming the shot is what puts the button into
    // reloading.
    b.ConfirmAttack(10);
  });
  using A = pb::InputScriptAction;
  const pb::Vector2 stick{300, 500}, missile = CenterOf(*_missile);
  auto* source = _engine.CreateGameObject("Script")->AddComponent<pb::ScriptedInputSource>();
  _engine.StepFrames(1);
  source->Play({Pointer(0.0f, A::PointerDown, 0, stick),
                Pointer(0.1f, A::PointerMove, 0, stick + pb::Vector2(0, 300)),
                Pointer(0.5f, A::PointerDown, 1, missile), Pointer(0.6f, A::PointerUp, 1, missile),
                Pointer(1.0f, A::PointerUp, 0, stick + pb::Vector2(0, 300))});
  // At 0.3 s the stick finger has moved 300 up, which reads as full motion along +z.
  Step(0.3f);
  EXPECT_EQ(_stick->Motion(), pb::Vector3(0, 0, 1));
  EXPECT_TRUE(_stick->JoystickActive());
  // At 0.7 s the second finger has pressed and released.
  Step(0.4f);
  EXPECT_EQ(missiles, 1);
  EXPECT_TRUE(_missile->Reloading());
  EXPECT_TRUE(_stick->Moving());  // the stick finger is still down
  Step(0.4f);
  EXPECT_FALSE(_stick->Moving());
  EXPECT_TRUE(source->Finished());
}

}  // namespace
}  // namespace planetbot
