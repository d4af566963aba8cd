/*
 * Turns a JSON list of timed steps into pointer and control calls on the input system, frame by
 * frame. Parse checks the list and builds the steps, Check enforces their order in time, and Play
 * takes them over and starts the clock. Update then works through the steps that are due: waits
 * are tested by Reached and hold the list where it stands, the rest go to Run. The index of the
 * next step, the start time and the wait deadline carry the state between frames, and Fail ends
 * the replay through the same fields.
 */
#include "platform/input/ScriptedInputSource.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptTargets.h"

namespace pb {

PB_REGISTER_COMPONENT(ScriptedInputSource);

namespace {

// A lone number fills x and sets y to 0, so 0.5 reads as (0.5, 0). Callers that need a real pair
// test is_array themselves before calling.
bool ReadPoint(const Json& j, Vector2& out) {
  if (j.is_number()) {
    out = Vector2(j.get<float>(), 0);
    return std::isfinite(out.x);
  }
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = Vector2(j[0].get<float>(), j[1].get<float>());
  return std::isfinite(out.x) && std::isfinite(out.y);
}

}  // namespace

// All or nothing: the list is returned only after every step has passed its own checks and Check
// has passed the order of their times.
std::vector<InputScriptStep> ScriptedInputSource::Parse(const Json& data, const std::string& file) {
  // The contains test has to come first, because operator[] on a const Json requires the key to
  // exist.
  if (!data.is_object() || !data.contains("steps") || !data["steps"].is_array())
    throw ContentError(file + ": an input script needs a \"steps\" array.");
  std::vector<InputScriptStep> steps;
  const Json& list = data["steps"];
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& j = list[i];
    // Builds the error and leaves the throw to the caller, so each message carries the file and
    // the zero-based step index.
    auto fail = [&](const std::string& problem) {
      return ContentError(file + ": step " + std::to_string(i) + ": " + problem);
    };
    if (!j.is_object()) throw fail("a step must be an object.");
    InputScriptStep s;
    if (!j.contains("At") || !j["At"].is_number()) throw fail("\"At\" must be a number of seconds.");
    s.At = j["At"].get<float>();
    std::string action = j.value("Action", std::string());
    static const std::pair<const char*, InputScriptAction> actions[] = {
        {"PointerDown", InputScriptAction::PointerDown},
        {"PointerMove", InputScriptAction::PointerMove},
        {"PointerUp", InputScriptAction::PointerUp},
        {"Value", InputScriptAction::Value},
        {"WaitScene", InputScriptAction::WaitScene},
        {"WaitElement", InputScriptAction::WaitElement},
        {"WaitText", InputScriptAction::WaitText},
        {"Tap", InputScriptAction::Tap},
        {"Quit", InputScriptAction::Quit}};
    bool known = false;
    for (auto& [name, value] : actions)
      if (action == name) {
        s.Action = value;
        known = true;
      }
    if (!known) throw fail("unknown action \"" + action + "\".");
    auto text = [&](const char* key, std::string& out) {
      if (!j.contains(key)) return;
      if (!j[key].is_string() || j[key].get<std::string>().empty())
        throw fail(std::string("\"") + key + "\" must be a text.");
      out = j[key].get<std::string>();
    };
    text("Scene", s.Scene);
    text("Element", s.Element);
    text("Object", s.Object);
    text("Text", s.Text);
    // Run and Reached look at Element first, so a step with both names would silently ignore its
    // Object.
    if (!s.Element.empty() && !s.Object.empty())
      throw fail("a step names an \"Element\" or an \"Object\", not both.");
    // Scene waits get 60 seconds and other steps 30 unless the file gives its own Timeout.
    s.Timeout = s.Action == InputScriptAction::WaitScene ? 60.0f : 30.0f;
    if (j.contains("Timeout")) {
      // Written as a negated comparison so that NaN is refused along with zero and negative
      // numbers.
      if (!j["Timeout"].is_number() || !(j["Timeout"].get<float>() > 0))
        throw fail("\"Timeout\" must be a number of seconds above 0.");
      s.Timeout = j["Timeout"].get<float>();
    }
    if (j.contains("Offset") && (!j["Offset"].is_array() || !ReadPoint(j["Offset"], s.Offset)))
      throw fail("\"Offset\" must be two numbers.");
    switch (s.Action) {
      case InputScriptAction::Value:
        s.Path = j.value("Path", std::string());
        if (!InputSystem::IsValidPath(s.Path))
          throw fail("\"Path\" must be a control path \"<Device>/control\".");
        if (!j.contains("Value") || !ReadPoint(j["Value"], s.Value))
          throw fail("\"Value\" must be a number or two numbers.");
        break;
      case InputScriptAction::PointerDown:
      case InputScriptAction::PointerMove:
      case InputScriptAction::PointerUp:
        if (j.contains("Pointer")) {
          if (!j["Pointer"].is_number_integer()) throw fail("\"Pointer\" must be an integer.");
          s.Pointer = j["Pointer"].get<int>();
        }
        // A named target makes Position optional, since Run then takes the point from the target's
        // centre.
        if (!s.HasTarget() &&
            (!j.contains("Position") || !j["Position"].is_array() || !ReadPoint(j["Position"], s.Position)))
          throw fail("\"Position\" must be two numbers, or the step must name an \"Element\" or \"Object\".");
        break;
      case InputScriptAction::WaitScene:
        if (s.Scene.empty()) throw fail("a WaitScene step needs a \"Scene\".");
        break;
      case InputScriptAction::WaitElement:
      case InputScriptAction::Tap:
        if (!s.HasTarget()) throw fail("the step needs an \"Element\" or an \"Object\".");
        break;
      case InputScriptAction::WaitText:
        if (s.Element.empty() || !j.contains("Text") || !j["Text"].is_string())
          throw fail("a WaitText step needs an \"Element\" and a \"Text\".");
        s.Text = j["Text"].get<std::string>();
        break;
      case InputScriptAction::Quit:
        break;
    }
    steps.push_back(std::move(s));
  }
  // Check knows nothing of files, so its error is raised again here with the file name in front.
  try {
    Check(steps);
  } catch (const ArgumentError& e) {
    throw ContentError(file + ": " + e.what());
  }
  return steps;
}

// Data that is no object counts as having no Scope and gives Game; a Scope of another type equals
// neither text and raises the error.
ScriptedInputSource::Scope ScriptedInputSource::ParseScope(const Json& data, const std::string& file) {
  if (!data.is_object() || !data.contains("Scope")) return Scope::Game;
  const Json& scope = data["Scope"];
  if (scope == "Game") return Scope::Game;
  if (scope == "Level") return Scope::Level;
  throw ContentError(file + ": \"Scope\" must be \"Game\" or \"Level\".");
}

// Times may repeat but not fall, and they start over after each wait. Steps at 0, 2, a wait at 3,
// then 0.5 are accepted, because 0.5 counts from the end of the wait; 2 followed by 1 is refused.
void ScriptedInputSource::Check(const std::vector<InputScriptStep>& steps) {
  float previous = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (!std::isfinite(steps[i].At) || steps[i].At < previous)
      throw ArgumentError("Step " + std::to_string(i) +
                          " of an input script starts before the step ahead of it or before the script.");
    // The steps after a wait count from its end.
    previous = steps[i].IsWait() ? 0 : steps[i].At;
  }
}

void ScriptedInputSource::Play(std::vector<InputScriptStep> steps) {
  // Checked before any field changes, so a refused list leaves the running script untouched.
  Check(steps);
  _steps = std::move(steps);
  _next = 0;
  _startTime = Engine::Current().UnscaledTimePrecise();
  _playing = true;
  _started = true;
}

// The position in the list is kept, so Finished stays false when steps remain; Play begins again
// at the first step.
void ScriptedInputSource::Stop() {
  _playing = false;
}

void ScriptedInputSource::Start() {
  if (Script.empty()) return;
  // Parse finishes before Play takes anything over, so an error in the last step still means that
  // no step is replayed.
  try {
    Play(Parse(Content::ReadJson(Script), Script));
  } catch (const std::exception& e) {
    Log::Error(std::string("The input script could not be played: ") + e.what());
  }
}

void ScriptedInputSource::Update() {
  if (!_playing) return;
  // One clock reading serves the whole frame. The slack of 1e-6 in the loop below covers At being
  // a float: 0.1f is slightly above 0.1, and without it the step could slip to the next frame.
  const double now = Engine::Current().UnscaledTimePrecise();
  // A step may stop or restart the script (a listener calling back in): re-check each time.
  while (_playing && _next < _steps.size() && _steps[_next].At <= now - _startTime + 1e-6) {
    const InputScriptStep& due = _steps[_next];
    if (due.IsWait()) {
      // The timeout runs from the frame in which the wait is first tried. With a Timeout of 30, a
      // wait first tried at 12 s gives up at 42 s. A negative deadline means that none is set.
      if (_waitDeadline < 0) _waitDeadline = now + due.Timeout;
      std::string seen;
      if (!Reached(due, seen)) {
        // Tested only after Reached has said no, so a condition that comes true in the very frame
        // of the deadline still counts as reached.
        if (now >= _waitDeadline)
          Fail(due, "timed out after " + Format::Pattern("{0}", due.Timeout) + " s; saw " + seen);
        break;
      }
      Log::Info("Input script: reached " + Name(due) + (seen.empty() ? "" : ", " + seen) + ".");
      _waitDeadline = -1;
      // Later times count from here: a step with At 2 after a wait reached at 40 s is due at 42 s,
      // and one with At 0 runs in this same frame.
      _startTime = now;
      ++_next;
      continue;
    }
    // Copied, and the index moved on, before the step runs: a listener may call Play, which
    // replaces the list and would leave a reference dangling.
    InputScriptStep step = _steps[_next++];
    Run(step);
  }
  if (_next >= _steps.size()) _playing = false;
}

std::string ScriptedInputSource::Name(const InputScriptStep& step) const {
  if (step.Action == InputScriptAction::WaitScene) return "scene \"" + step.Scene + "\"";
  return "\"" + (step.Element.empty() ? step.Object : step.Element) + "\"";
}

// For a wait that is not met, `seen` describes the obstacle for the timeout message; for one that
// is met, it holds the found text, if there is one, for the log.
bool ScriptedInputSource::Reached(const InputScriptStep& step, std::string& seen) const {
  if (step.Action == InputScriptAction::WaitScene) {
    const Scene* active = Engine::Current().Scenes().GetActiveScene();
    const bool there = active && active->IsLoaded() && active->GetPath() == step.Scene;
    if (!there) seen = active ? "scene \"" + active->GetPath() + "\"" : "no scene";
    return there;
  }
  const ScriptTarget target =
      step.Element.empty() ? ScriptTargets::Object(step.Object) : ScriptTargets::Element(step.Element);
  if (step.Action == InputScriptAction::WaitText) {
    // The text must match exactly. Shown and Settled are not asked here, so a WaitText can end
    // while its label is still hidden or moving.
    seen = target.HasText ? "text \"" + target.Text + "\"" : target.Seen;
    return target.HasText && target.Text == step.Text;
  }
  seen = target.Seen;
  // A target still in transition does not count as reached, so a tap placed after this wait aims
  // at a centre that has come to rest.
  if (!target.Shown || !target.Settled) return false;
  seen = target.HasText ? "text \"" + target.Text + "\"" : "";
  return true;
}

// Reports _next as the step number, so the index must still point at the failing step. It stays
// there, which keeps Finished false.
void ScriptedInputSource::Fail(const InputScriptStep& step, const std::string& problem) {
  Log::Error("Input script " + (Script.empty() ? std::string("(given in code)") : Script) + ": step " +
             std::to_string(_next) + " (" + Name(step) + ") " + problem + "; the script stops.");
  _playing = false;
  _waitDeadline = -1;
}

void ScriptedInputSource::Run(const InputScriptStep& step) {
  InputSystem& input = InputSystem::Current();
  Vector2 position = step.Position;
  if (step.HasTarget()) {
    const ScriptTarget target =
        step.Element.empty() ? ScriptTargets::Object(step.Object) : ScriptTargets::Element(step.Element);
    // Only Shown is required, not Settled: a moving target is hit where its centre lies in this
    // frame.
    if (!target.Shown) {
      --_next;  // the failing step's own index in the message
      Fail(step, "aims at what is not shown; saw " + target.Seen);
      return;
    }
    // The step's own Position is ignored for a named target. A centre of (640, 360) with an Offset
    // of (-20, 10) gives (620, 370).
    position = target.Centre + step.Offset;
  }
  try {
    switch (step.Action) {
      case InputScriptAction::PointerDown:
        input.PointerDown(step.Pointer, position);
        break;
      case InputScriptAction::PointerMove:
        input.PointerMove(step.Pointer, position);
        break;
      case InputScriptAction::PointerUp:
        input.PointerUp(step.Pointer, position);
        break;
      case InputScriptAction::Value:
        input.WriteControl(step.Path, step.Value);
        break;
      case InputScriptAction::Tap: {
        // Asked before the tap, because the tap itself may close or cover what lay under the
        // point.
        const std::string reached = ScriptTargets::PickAt(position);
        input.PointerDown(step.Pointer, position);
        input.PointerUp(step.Pointer, position);
        Log::Info("Input script: tapped " + Name(step) + " at (" + std::to_string(std::lround(position.x)) +
                  ", " + std::to_string(std::lround(position.y)) + "), reached \"" + reached + "\".");
        break;
      }
      case InputScriptAction::Quit:
        Log::Info("Input script: quit.");
        Engine::Current().Quit();
        break;
      case InputScriptAction::WaitScene:
      case InputScriptAction::WaitElement:
      case InputScriptAction::WaitText:
        break;  // run by Update
    }
  } catch (const std::logic_error& e) {
    // Update has already moved the index on, so the script continues with the next step.
    Log::Error(std::string("An input script step was skipped: ") + e.what());
  }
}

}  // namespace pb
