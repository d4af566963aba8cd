/*
 * Registers an action with the input system while enabled; button presses are then pushed to it,
 * and values are pulled from its bindings on request.
 */
#include "platform/input/InputAction.h"

#include <glm/geometric.hpp>

#include "platform/input/InputSystem.h"

namespace pb {

InputAction::~InputAction() {
  Disable();
}

void InputAction::Enable() {
  if (_system) return;
  _system = &InputSystem::Current();
  _system->Register(*this);
}

void InputAction::Disable() {
  if (!_system) return;
  _system->Unregister(*this);
  _system = nullptr;
}

Vector2 InputAction::ReadVector2() const {
  if (!_system) return {0, 0};
  Vector2 best{0, 0};
  // Starts below any real length, so the first binding wins even at zero, and later ones must be
  // strictly longer. Keys giving (1, 1), length 1.41, beat a stick at (1, 0).
  float bestLength = -1;
  for (const InputBinding& b : Bindings) {
    Vector2 v{0, 0};
    if (b.IsComposite()) {
      auto part = [this](const std::string& p) { return p.empty() ? 0.0f : _system->ReadControl(p).x; };
      v = Vector2(part(b.Right) - part(b.Left), part(b.Up) - part(b.Down));
    } else {
      v = _system->ReadControl(b.Path);
    }
    float length = glm::length(v);
    if (length > bestLength) {
      best = v;
      bestLength = length;
    }
  }
  return best;
}

void InputAction::ControlChanged(const std::string& path, Vector2 before, Vector2 after) {
  if (Type != InputActionType::Button) return;
  for (const InputBinding& b : Bindings) {
    if (b.IsComposite() || b.Path != path) continue;
    // With a press point of 0.5, 0.2 to 0.7 performs; 0.7 to 0.9 doesn't.
    if (before.x < PressPoint && after.x >= PressPoint) Performed.Raise(*this);
    return;  // one write performs an action at most once, however many bindings read it
  }
}

}  // namespace pb
