/*
 * Drives the input system directly with control writes, key changes and pointer calls, and checks
 * what actions, subscribers and pointer receivers are told. No test here steps a frame, so each
 * expectation holds only if delivery happens inside the call itself. Actions from the fixture's
 * helper add to one shared counter, which a test either clears or reads as a running total.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputSystem.h"

namespace pb {
namespace {

class InputSystemTest : public ::testing::Test {
 protected:
  InputSystem& Input() { return _engine.GetSystem<InputSystem>(); }

  /// A button action on the given paths, enabled, counting its performs.
  std::unique_ptr<InputAction> Button(std::vector<std::string> paths) {
    auto a = std::make_unique<InputAction>();
    for (auto& p : paths) a->Bindings.push_back(InputBinding::Control(p));
    a->Enable();
    // The subscription is stored in the fixture because a local one would end with this helper.
    // The handler captures the fixture, not the action, so the returned action can be destroyed on
    // its own.
    _subs.push_back(a->Performed.Subscribe([this](InputAction&) { ++_performed; }));
    return a;
  }

  // Declared first and so destroyed last, after the subscriptions below it. Actions held by a test
  // body are gone before either.
  Engine _engine;
  int _performed = 0;
  std::vector<Subscription> _subs;
};

TEST_F(InputSystemTest, AButtonActionIsPerformedInsideTheWriteThatCrossesThePressPoint) {
  struct Case {
    float Before, After;
    int Performed;
  };
  // A rise to exactly 0.5 performs and one to 0.4 does not, so the press point itself counts as
  // pressed. Going from 0.6 to 0.9 stays above it and adds nothing.
  const Case cases[] = {{0, 1, 1}, {0, 0.5f, 1}, {0, 0.4f, 0}, {1, 1, 0}, {1, 0, 0}, {0.6f, 0.9f, 0}};
  for (const Case& c : cases) {
    auto action = Button({"<Gamepad>/buttonEast"});
    Input().WriteControl("<Gamepad>/buttonEast", c.Before);
    // The write of Before can itself perform, as with 1 or 0.6, so the counter is cleared to leave
    // just the second write.
    _performed = 0;
    Input().WriteControl("<Gamepad>/buttonEast", c.After);
    EXPECT_EQ(_performed, c.Performed) << c.Before << " -> " << c.After;
  }
}

TEST_F(InputSystemTest, ReleaseToFireButtonsFireOnReleaseAndKeysOnPress) {
  auto action = Button({"<Gamepad>/buttonWest", "<Keyboard>/q"});
  // This control reads 0 while held and 1 once let go, so the ordinary upward crossing comes at
  // finger up.
  Input().WriteControl("<Gamepad>/buttonWest", 0.0f);  // finger down
  EXPECT_EQ(_performed, 0);
  Input().WriteControl("<Gamepad>/buttonWest", 1.0f);  // finger up
  EXPECT_EQ(_performed, 1);
  Input().SetKey("q", true);
  // The counter is a running total: one from the gamepad button and one from the key. Letting the
  // key go leaves it at 2.
  EXPECT_EQ(_performed, 2);
  Input().SetKey("q", false);
  EXPECT_EQ(_performed, 2);
}

TEST_F(InputSystemTest, ADisabledActionHearsNothingAndReadsZero) {
  auto action = Button({"<Gamepad>/buttonEast"});
  action->Disable();
  Input().WriteControl("<Gamepad>/buttonEast", 1.0f);
  EXPECT_EQ(_performed, 0);
  EXPECT_EQ(action->ReadFloat(), 0.0f);
  EXPECT_EQ(Input().EnabledActionCount(), 0);
  action->Enable();
  EXPECT_EQ(action->ReadFloat(), 1.0f);  // the control kept its value
}

TEST_F(InputSystemTest, AValueActionReadsItsStrongestBindingAndKeyComposites) {
  InputAction move;
  move.Type = InputActionType::Value;
  // In the composite the first key pushes y up and the third pushes x down, so w together with a
  // reads (-1, 1).
  move.Bindings = {InputBinding::Control("<Gamepad>/leftStick"),
                   InputBinding::Composite("<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d")};
  move.Enable();
  EXPECT_EQ(move.ReadVector2(), Vector2(0, 0));
  Input().WriteControl("<Gamepad>/leftStick", Vector2(0.3f, 0.1f));
  EXPECT_EQ(move.ReadVector2(), Vector2(0.3f, 0.1f));
  Input().SetKey("w", true);
  Input().SetKey("a", true);
  // The key vector is not normalised: its length is about 1.41 against 0.32 for the stick, and the
  // longer one wins outright instead of being added.
  EXPECT_EQ(move.ReadVector2(), Vector2(-1, 1));  // longer than the stick's
  Input().SetKey("w", false);
  Input().SetKey("a", false);
  // The stick was never written again, so its kept value is the strongest once the keys are up.
  EXPECT_EQ(move.ReadVector2(), Vector2(0.3f, 0.1f));
}

TEST_F(InputSystemTest, AListenerMayDisableAnotherActionDuringAWrite) {
  auto first = Button({"<Gamepad>/a"});
  auto second = std::make_unique<InputAction>();
  second->Bindings.push_back(InputBinding::Control("<Gamepad>/a"));
  second->Enable();
  int secondPerformed = 0;
  // The listener goes further than disabling: it destroys the second action while the write is
  // still being delivered. The system must not reach that action afterwards, so its counter stays
  // at 0 and the enabled count falls from 2 to 1. This relies on the action enabled first being
  // told first.
  auto s1 = first->Performed.Subscribe([&](InputAction&) { second.reset(); });
  auto s2 = second->Performed.Subscribe([&](InputAction&) { ++secondPerformed; });
  Input().WriteControl("<Gamepad>/a", 1.0f);
  EXPECT_EQ(_performed, 1);
  EXPECT_EQ(secondPerformed, 0);
  EXPECT_EQ(Input().EnabledActionCount(), 1);
}

TEST_F(InputSystemTest, BadPathsValuesAndPointerOrdersAreRefused) {
  // In turn: nothing at all, no device part, no control part, an empty device name and an empty
  // control name.
  for (const char* path : {"", "leftStick", "<Gamepad>", "<>/x", "<Gamepad>/"})
    EXPECT_THROW(Input().WriteControl(path, 1.0f), ArgumentError) << path;
  EXPECT_THROW(Input().WriteControl("<Gamepad>/a", Vector2(NAN, 0)), ArgumentError);
  EXPECT_THROW(Input().PointerUp(0, {1, 1}), InvalidOperationError);
  Input().PointerDown(0, {1, 1});
  EXPECT_THROW(Input().PointerDown(0, {2, 2}), InvalidOperationError);
  EXPECT_THROW(Input().PointerMove(0, {INFINITY, 2}), ArgumentError);
  // The refused second press and the refused move changed no state; the first press still stands.
  EXPECT_TRUE(Input().IsPointerDown(0));
}

TEST_F(InputSystemTest, PointerReportsAreRaisedAtOnceInOrder) {
  std::vector<PointerInput> seen;
  auto sub = Input().OnPointer.Subscribe([&](const PointerInput& p) { seen.push_back(p); });
  Input().PointerDown(3, {10, 20});
  Input().PointerMove(3, {15, 20});
  Input().PointerUp(3, {15, 25});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].Phase, PointerPhase::Down);
  EXPECT_EQ(seen[1].Position, Vector2(15, 20));
  EXPECT_EQ(seen[2].Phase, PointerPhase::Up);
  EXPECT_EQ(seen[2].PointerId, 3);
  EXPECT_FALSE(Input().IsPointerDown(3));
}

TEST_F(InputSystemTest, APressGoesToTheHighestSurfaceThatTakesItAndStaysThereUntilItsRelease) {
  // Each surface takes presses inside its own band of x; the higher layer is offered first.
  std::vector<std::string> told;
  auto surface = [&](const char* name, float from, float to) {
    return [&told, name, from, to](const PointerInput& p) {
      // The band is half open: x 100 belongs to "high", x 200 does not.
      const bool inside = p.Position.x >= from && p.Position.x < to;
      // A press is noted just by the surface that takes it, but a move or release is noted even
      // outside the band, so the list shows where the system routed it.
      if (inside || p.Phase != PointerPhase::Down)
        told.push_back(std::string(name) + ":" + std::to_string(int(p.Phase)));
      return inside;
    };
  };
  auto low = Input().AddPointerReceiver(0, surface("low", 0, 1000));
  auto high = Input().AddPointerReceiver(100, surface("high", 100, 200));

  Input().PointerDown(0, {150, 5});  // both cover it: the higher layer takes it
  Input().PointerMove(0, {500, 5});  // off the high surface: still its press
  Input().PointerUp(0, {500, 5});
  // The numbers are the phases: 0 for down, 1 for move, 2 for up.
  EXPECT_EQ(told, (std::vector<std::string>{"high:0", "high:1", "high:2"}));

  told.clear();
  Input().PointerDown(1, {500, 5});  // only the low one covers it
  // The release lies inside the high band, yet it goes to the low surface, which took the press.
  Input().PointerUp(1, {150, 5});
  EXPECT_EQ(told, (std::vector<std::string>{"low:0", "low:2"}));

  told.clear();
  high.Reset();  // a removed surface is offered nothing, and its pressed pointers go nowhere
  Input().PointerDown(2, {150, 5});
  EXPECT_EQ(told, (std::vector<std::string>{"low:0"}));
}

TEST_F(InputSystemTest, ThePressOfARemovedOwnerReachesNoOtherSurfaceAndAThrowingSurfaceIsPassedOver) {
  std::vector<std::string> told;
  auto low = Input().AddPointerReceiver(0, [&](const PointerInput& p) {
    told.push_back("low:" + std::to_string(int(p.Phase)));
    return true;
  });
  // Sits between the other two layers, so it is asked only once the top one is gone.
  auto thrower =
      Input().AddPointerReceiver(50, [](const PointerInput&) -> bool { throw std::runtime_error("x"); });
  auto high = Input().AddPointerReceiver(100, [&](const PointerInput& p) {
    told.push_back("high:" + std::to_string(int(p.Phase)));
    return true;
  });
  Input().PointerDown(0, {1, 1});
  // Removed in the middle of its press. The low surface would accept anything, so an empty record
  // for it proves that the rest of the press is dropped, not handed down. The release still ends
  // the press, which lets pointer 0 go down again later.
  high.Reset();
  Input().PointerMove(0, {2, 2});
  Input().PointerUp(0, {2, 2});
  EXPECT_EQ(told, (std::vector<std::string>{"high:0"}));
  told.clear();
  Input().PointerDown(0, {1, 1});  // the thrower is logged and counts as not taking it
  EXPECT_EQ(told, (std::vector<std::string>{"low:0"}));
}

TEST(InputSystemLifetimeTest, AnActionThatOutlivesItsEngineIsLeftDisabled) {
  InputAction action;
  action.Bindings.push_back(InputBinding::Control("<Gamepad>/a"));
  {
    // The engine lives in an inner block and so dies before the action. Its destruction has to
    // disable the action, and reading the action afterwards gives 0 instead of failing.
    Engine engine;
    action.Enable();
    EXPECT_TRUE(action.Enabled());
  }
  EXPECT_FALSE(action.Enabled());
  EXPECT_EQ(action.ReadFloat(), 0.0f);
}

}  // namespace
}  // namespace pb
