#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/input/InputAction.h"

namespace pb {

InputSystem::InputSystem(Engine& /*engine*/) {}

InputSystem::~InputSystem() {
  for (InputAction* a : _actions) a->Forget();
}

InputSystem& InputSystem::Current() {
  return Engine::Current().GetSystem<InputSystem>();
}

bool InputSystem::IsValidPath(const std::string& path) {
  if (path.size() < 4 || path.front() != '<') return false;
  size_t close = path.find(">/");
  return close != std::string::npos && close > 1 && close + 2 < path.size();
}

void InputSystem::CheckPath(const std::string& path) {
  if (!IsValidPath(path))
    throw ArgumentError("The control path \"" + path + "\" is not of the form \"<Device>/control\".");
}

void InputSystem::CheckPosition(Vector2 position) {
  if (!std::isfinite(position.x) || !std::isfinite(position.y))
    throw ArgumentError("A pointer position must be a finite screen point.");
}

void InputSystem::WriteControl(const std::string& path, float value) {
  WriteControl(path, Vector2(value, 0));
}

void InputSystem::WriteControl(const std::string& path, Vector2 value) {
  CheckPath(path);
  if (!std::isfinite(value.x) || !std::isfinite(value.y))
    throw ArgumentError("The value written to \"" + path + "\" must be finite.");
  Write(path, value);
}

void InputSystem::Write(const std::string& path, Vector2 value) {
  Vector2& slot = _controls[path];
  Vector2 before = slot;
  slot = value;
  // Listeners may enable or disable actions while we tell them; an action disabled on the
  // way is skipped, one enabled on the way hears the next write.
  auto snapshot = _actions;
  for (InputAction* a : snapshot)
    if (std::find(_actions.begin(), _actions.end(), a) != _actions.end())
      a->ControlChanged(path, before, value);
}

Vector2 InputSystem::ReadControl(const std::string& path) const {
  auto it = _controls.find(path);
  return it == _controls.end() ? Vector2(0, 0) : it->second;
}

void InputSystem::SetKey(const std::string& key, bool pressed) {
  WriteControl("<Keyboard>/" + key, pressed ? 1.0f : 0.0f);
}

void InputSystem::PointerDown(int pointerId, Vector2 screenPosition) {
  CheckPosition(screenPosition);
  if (_downPointers.count(pointerId))
    throw InvalidOperationError("Pointer " + std::to_string(pointerId) + " is already down.");
  _downPointers[pointerId] = screenPosition;
  OnPointer.Raise(PointerInput{pointerId, PointerPhase::Down, screenPosition});
}

void InputSystem::PointerMove(int pointerId, Vector2 screenPosition) {
  CheckPosition(screenPosition);
  auto it = _downPointers.find(pointerId);
  if (it != _downPointers.end()) it->second = screenPosition;
  OnPointer.Raise(PointerInput{pointerId, PointerPhase::Move, screenPosition});
}

void InputSystem::PointerUp(int pointerId, Vector2 screenPosition) {
  CheckPosition(screenPosition);
  if (!_downPointers.erase(pointerId))
    throw InvalidOperationError("Pointer " + std::to_string(pointerId) + " cannot go up as it is not down.");
  OnPointer.Raise(PointerInput{pointerId, PointerPhase::Up, screenPosition});
}

bool InputSystem::IsPointerDown(int pointerId) const {
  return _downPointers.count(pointerId) > 0;
}

void InputSystem::Register(InputAction& action) {
  if (std::find(_actions.begin(), _actions.end(), &action) == _actions.end()) _actions.push_back(&action);
}

void InputSystem::Unregister(InputAction& action) {
  std::erase(_actions, &action);
}

}  // namespace pb
