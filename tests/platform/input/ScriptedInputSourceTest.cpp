/*
 * Checks the component that replays input scripts: how JSON becomes steps, when the steps run, how
 * waits hold them back and how failures end or skip them. Scripts come from a content file by
 * name, from parsed text or from steps built in code. While a script plays, stepping the engine
 * feeds its steps to the input system, so the tests read the outcome from recorded pointer events,
 * control values and the log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"

namespace pb {
namespace {

class ScriptedInputSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The content root is shared by the whole process, so the old one is kept for TearDown to put
    // back; otherwise later tests would look up content in this folder.
    _previousRoot = Content::Root();
    Content::SetRoot(PLANETBOT_SOURCE_DIR "/tests/platform/input/content");
    _sub = _engine.GetSystem<InputSystem>().OnPointer.Subscribe(
        [this](const PointerInput& p) { _pointers.push_back(p); });
  }
  void TearDown() override { Content::SetRoot(_previousRoot); }

  ScriptedInputSource* Source(const std::string& script) {
    auto* s = _engine.CreateGameObject("Script")->AddComponent<ScriptedInputSource>();
    // Setting the name after the component is added is early enough, because the script starts in
    // the first stepped frame.
    s->Script = script;
    return s;
  }

  Engine _engine;
  std::filesystem::path _previousRoot;
  std::vector<PointerInput> _pointers;
  // Declared last and so released first, before the vector its handler appends to is destroyed.
  Subscription _sub;
};

TEST_F(ScriptedInputSourceTest, AScriptFileReplaysOnRealTimeThroughThePointerAndControlPath) {
  auto* source = Source("Input/Tap");
  Time::SetTimeScale(0);        // a paused game still takes touches
  _engine.StepFrames(1, 0.1f);  // starts the script and runs its first step
  ASSERT_EQ(_pointers.size(), 1u);
  EXPECT_EQ(_pointers[0].PointerId, 1);
  EXPECT_TRUE(_engine.GetSystem<InputSystem>().IsPointerDown(1));
  // The starting frame counts as time 0, so four more frames reach 0.4 s and the step at 0.5 s is
  // still waiting.
  _engine.StepFrames(4, 0.1f);
  EXPECT_EQ(_pointers.size(), 1u);
  _engine.StepFrames(1, 0.1f);  // 0.5 s after the start
  EXPECT_EQ(_pointers.size(), 2u);
  EXPECT_EQ(_engine.GetSystem<InputSystem>().ReadControl("<Gamepad>/leftStick"), Vector2(1, 0));
  // Controls read back as a Vector2 whatever their kind; a key shows its state in x, so (0, 0) is
  // up and (1, 0) is down.
  EXPECT_EQ(_engine.GetSystem<InputSystem>().ReadControl("<Keyboard>/space"), Vector2(0, 0));
  EXPECT_FALSE(source->Finished());
  // Brings the script to 1 s after its start, where the key goes down and no step is left.
  _engine.StepFrames(5, 0.1f);
  EXPECT_EQ(_engine.GetSystem<InputSystem>().ReadControl("<Keyboard>/space"), Vector2(1, 0));
  EXPECT_TRUE(source->Finished());
  EXPECT_FALSE(source->Playing());
}

TEST_F(ScriptedInputSourceTest, ABrokenScriptIsReportedAndReplaysNothing) {
  // Each text breaks one rule, among them a misspelt list name, an unknown action, a path without
  // a device, a missing time, a zero timeout and two targets at once. In the last one the wait at
  // 1 follows a step at 2: a wait's own time is still measured on the old clock, and only the
  // steps after it may start lower.
  const char* broken[] = {
      R"({"step": []})",
      R"({"steps": [ {"At": 0, "Action": "Jump", "Position": [0, 0]} ]})",
      R"({"steps": [ {"At": 0, "Action": "PointerDown", "Position": [0]} ]})",
      R"({"steps": [ {"At": 0, "Action": "Value", "Path": "stick", "Value": 1} ]})",
      R"({"steps": [ {"At": 0, "Action": "Value", "Path": "<Gamepad>/a", "Value": "on"} ]})",
      R"({"steps": [ {"At": 1, "Action": "PointerDown", "Position": [0, 0]},
                     {"At": 0.5, "Action": "PointerUp", "Position": [0, 0]} ]})",
      R"({"steps": [ {"Action": "PointerDown", "Position": [0, 0]} ]})",
      R"({"steps": [ {"At": 0, "Action": "WaitScene"} ]})",
      R"({"steps": [ {"At": 0, "Action": "WaitElement", "Timeout": 1} ]})",
      R"({"steps": [ {"At": 0, "Action": "WaitElement", "Element": "a", "Timeout": 0} ]})",
      R"({"steps": [ {"At": 0, "Action": "Tap", "Element": "a", "Object": "b"} ]})",
      R"({"steps": [ {"At": 0, "Action": "Tap", "Element": "a", "Offset": 3} ]})",
      R"({"steps": [ {"At": 0, "Action": "WaitText", "Element": "a"} ]})",
      R"({"steps": [ {"At": 2, "Action": "Tap", "Element": "a"},
                     {"At": 1, "Action": "WaitScene", "Scene": "S"} ]})",
  };
  for (const char* text : broken)
    EXPECT_THROW(ScriptedInputSource::Parse(Json::parse(text), "Input/Broken"), ContentError) << text;

  // Parse throws to its caller, but a script named on the component is loaded during a frame, so
  // its failure is logged and the engine keeps stepping.
  LogCapture log;
  auto* source = Source("Input/Missing");
  _engine.StepFrames(3, 0.1f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "input script could not be played"));
  EXPECT_FALSE(source->Playing());
  EXPECT_TRUE(_pointers.empty());
}

TEST_F(ScriptedInputSourceTest, ScopesAndWaitsReadFromTheFile) {
  // With no scope given, Game is the default, and an empty step list is accepted.
  EXPECT_EQ(ScriptedInputSource::ParseScope(Json::parse(R"({"steps": []})"), "f"),
            ScriptedInputSource::Scope::Game);
  EXPECT_EQ(ScriptedInputSource::ParseScope(Json::parse(R"({"Scope": "Level", "steps": []})"), "f"),
            ScriptedInputSource::Scope::Level);
  EXPECT_THROW(ScriptedInputSource::ParseScope(Json::parse(R"({"Scope": "Menu", "steps": []})"), "f"),
               ContentError);
  // Times count from the latest wait, so they may start again from 0 after one.
  auto steps = ScriptedInputSource::Parse(Json::parse(R"({"steps": [
      {"At": 3, "Action": "PointerDown", "Position": [1, 1]},
      {"At": 4, "Action": "WaitScene", "Scene": "Game/Scenes/Menu"},
      {"At": 0, "Action": "WaitElement", "Object": "Hud/Button"},
      {"At": 0, "Action": "Tap", "Element": "a/b", "Offset": [2, -3]},
      {"At": 1, "Action": "PointerDown", "Element": "a"},
      {"At": 1, "Action": "Quit"} ]})"),
                                          "f");
  // Times 3 and 4 rise, the first 0 follows the scene wait and the second 0 follows the element
  // wait. The two steps at 1 show that equal times are allowed.
  ASSERT_EQ(steps.size(), 6u);
  // Neither wait names a timeout, so these are the defaults: 60 s for a scene, 30 s for an
  // element.
  EXPECT_EQ(steps[1].Timeout, 60);
  EXPECT_EQ(steps[2].Timeout, 30);
  EXPECT_EQ(steps[2].Object, "Hud/Button");
  EXPECT_EQ(steps[3].Offset, Vector2(2, -3));
  EXPECT_EQ(steps[5].Action, InputScriptAction::Quit);
}

TEST_F(ScriptedInputSourceTest, AWaitForASceneHoldsTheScriptUntilItIsActiveAndQuitStopsTheEngine) {
  LogCapture log;
  auto* source = _engine.CreateGameObject("Script")->AddComponent<ScriptedInputSource>();
  source->Play(ScriptedInputSource::Parse(Json::parse(R"({"steps": [
      {"At": 0, "Action": "WaitScene", "Scene": "Later", "Timeout": 5},
      {"At": 0.5, "Action": "Value", "Path": "<Gamepad>/a", "Value": 1},
      {"At": 0.5, "Action": "Quit"} ]})"),
                                          "f"));
  // Keeps the object that runs the script alive across scene loads.
  _engine.DontDestroyOnLoad(&source->GetGameObject());
  // One second passes, twice the 0.5 s of the next step but well inside the 5 s timeout. The value
  // is still unset, so the clock for later steps has not begun.
  _engine.StepFrames(10, 0.1f);
  EXPECT_EQ(_engine.GetSystem<InputSystem>().ReadControl("<Gamepad>/a"), Vector2(0, 0));
  Scene* later = _engine.Scenes().CreateScene("Later");
  _engine.Scenes().SetActiveScene(later);
  // At most 0.3 s after the wait ends, short of 0.5 s; the four frames further down bring it to at
  // least 0.6 s.
  _engine.StepFrames(3, 0.1f);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Input script: reached scene \"Later\"."));
  EXPECT_EQ(_engine.GetSystem<InputSystem>().ReadControl("<Gamepad>/a"), Vector2(0, 0))
      << "0.5 s after the wait";
  EXPECT_FALSE(_engine.QuitRequested());
  _engine.StepFrames(4, 0.1f);
  EXPECT_EQ(_engine.GetSystem<InputSystem>().ReadControl("<Gamepad>/a"), Vector2(1, 0));
  // Quit only raises a request on the engine; frames can still be stepped, and the second half of
  // this test does so.
  EXPECT_TRUE(_engine.QuitRequested());

  // Without the scene the wait times out: an error, and the rest never runs.
  LogCapture timedOut;
  source->Play(ScriptedInputSource::Parse(Json::parse(R"({"steps": [
      {"At": 0, "Action": "WaitScene", "Scene": "Never", "Timeout": 1},
      {"At": 0, "Action": "Value", "Path": "<Gamepad>/b", "Value": 1} ]})"),
                                          "f"));
  // 1.5 s, past the 1 s timeout. The message also names the active scene, which is still the one
  // set above.
  _engine.StepFrames(15, 0.1f);
  EXPECT_TRUE(
      timedOut.Contains(LogLevel::Error, "(scene \"Never\") timed out after 1 s; saw scene \"Later\""))
      << timedOut.All();
  EXPECT_EQ(_engine.GetSystem<InputSystem>().ReadControl("<Gamepad>/b"), Vector2(0, 0));
  EXPECT_FALSE(source->Playing());
}

TEST_F(ScriptedInputSourceTest, AStepTheInputSystemRefusesIsSkippedAndTheRestStillRuns) {
  auto* source = Source("");
  _engine.StepFrames(1);
  LogCapture log;
  // Pointer 4 was never pressed, so the input system refuses its release. Both steps are due at 0
  // and one frame runs both, so a skipped step does not delay the next.
  source->Play({InputScriptStep{0, InputScriptAction::PointerUp, 4, {1, 1}, "", {0, 0}},
                InputScriptStep{0, InputScriptAction::Value, 0, {0, 0}, "<Gamepad>/a", {1, 0}}});
  _engine.StepFrames(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "step was skipped"));
  EXPECT_EQ(_engine.GetSystem<InputSystem>().ReadControl("<Gamepad>/a"), Vector2(1, 0));
  InputScriptStep early;
  early.At = -1;
  // The steps are checked before the current script is replaced.
  EXPECT_THROW(source->Play({early}), ArgumentError);
  EXPECT_TRUE(source->Finished());  // the refused script left the old one in place
  source->Play({});
  EXPECT_TRUE(source->Finished());  // nothing to replay is done at once
}

}  // namespace
}  // namespace pb
