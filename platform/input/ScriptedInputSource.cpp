#include "platform/input/ScriptedInputSource.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace pb {

PB_REGISTER_COMPONENT(ScriptedInputSource);

namespace {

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

std::vector<InputScriptStep> ScriptedInputSource::Parse(const Json& data, const std::string& file) {
  if (!data.is_object() || !data.contains("steps") || !data["steps"].is_array())
    throw ContentError(file + ": an input script needs a \"steps\" array.");
  std::vector<InputScriptStep> steps;
  const Json& list = data["steps"];
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& j = list[i];
    auto fail = [&](const std::string& problem) {
      return ContentError(file + ": step " + std::to_string(i) + ": " + problem);
    };
    if (!j.is_object()) throw fail("a step must be an object.");
    InputScriptStep s;
    if (!j.contains("At") || !j["At"].is_number()) throw fail("\"At\" must be a number of seconds.");
    s.At = j["At"].get<float>();
    std::string action = j.value("Action", std::string());
    if (action == "PointerDown")
      s.Action = InputScriptAction::PointerDown;
    else if (action == "PointerMove")
      s.Action = InputScriptAction::PointerMove;
    else if (action == "PointerUp")
      s.Action = InputScriptAction::PointerUp;
    else if (action == "Value")
      s.Action = InputScriptAction::Value;
    else
      throw fail("unknown action \"" + action + "\".");
    if (s.Action == InputScriptAction::Value) {
      s.Path = j.value("Path", std::string());
      if (!InputSystem::IsValidPath(s.Path))
        throw fail("\"Path\" must be a control path \"<Device>/control\".");
      if (!j.contains("Value") || !ReadPoint(j["Value"], s.Value))
        throw fail("\"Value\" must be a number or two numbers.");
    } else {
      if (j.contains("Pointer")) {
        if (!j["Pointer"].is_number_integer()) throw fail("\"Pointer\" must be an integer.");
        s.Pointer = j["Pointer"].get<int>();
      }
      if (!j.contains("Position") || !j["Position"].is_array() || !ReadPoint(j["Position"], s.Position))
        throw fail("\"Position\" must be two numbers.");
    }
    steps.push_back(std::move(s));
  }
  try {
    Check(steps);
  } catch (const ArgumentError& e) {
    throw ContentError(file + ": " + e.what());
  }
  return steps;
}

void ScriptedInputSource::Check(const std::vector<InputScriptStep>& steps) {
  float previous = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (!std::isfinite(steps[i].At) || steps[i].At < previous)
      throw ArgumentError("Step " + std::to_string(i) +
                          " of an input script starts before the step ahead of it or before the script.");
    previous = steps[i].At;
  }
}

void ScriptedInputSource::Play(std::vector<InputScriptStep> steps) {
  Check(steps);
  _steps = std::move(steps);
  _next = 0;
  _startTime = Engine::Current().UnscaledTimePrecise();
  _playing = true;
  _started = true;
}

void ScriptedInputSource::Stop() {
  _playing = false;
}

void ScriptedInputSource::Start() {
  if (Script.empty()) return;
  try {
    Play(Parse(Content::ReadJson(Script), Script));
  } catch (const std::exception& e) {
    Log::Error(std::string("The input script could not be played: ") + e.what());
  }
}

void ScriptedInputSource::Update() {
  if (!_playing) return;
  double elapsed = Engine::Current().UnscaledTimePrecise() - _startTime;
  // A step may stop or restart the script (a listener calling back in): re-check each time.
  while (_playing && _next < _steps.size() && _steps[_next].At <= elapsed + 1e-6) {
    InputScriptStep step = _steps[_next++];
    Run(step);
  }
  if (_next >= _steps.size()) _playing = false;
}

void ScriptedInputSource::Run(const InputScriptStep& step) {
  InputSystem& input = InputSystem::Current();
  try {
    switch (step.Action) {
      case InputScriptAction::PointerDown:
        input.PointerDown(step.Pointer, step.Position);
        break;
      case InputScriptAction::PointerMove:
        input.PointerMove(step.Pointer, step.Position);
        break;
      case InputScriptAction::PointerUp:
        input.PointerUp(step.Pointer, step.Position);
        break;
      case InputScriptAction::Value:
        input.WriteControl(step.Path, step.Value);
        break;
    }
  } catch (const std::logic_error& e) {
    Log::Error(std::string("An input script step was skipped: ") + e.what());
  }
}

}  // namespace pb
