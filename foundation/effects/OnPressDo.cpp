/*
 * Polls one keyboard control each frame and turns its level into a single event per press.
 */
#include "foundation/effects/OnPressDo.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/input/InputSystem.h"

namespace planetbot {

PB_REGISTER_COMPONENT(OnPressDo);

void OnPressDo::Update() {
  bool down = pb::InputSystem::Current().ReadControl("<Keyboard>/" + _key).x >= 0.5f;
  bool pressed = down && !_wasDown;
  // Stored before Invoke, so the state is already current when the listeners run.
  _wasDown = down;
  if (pressed) OnPress.Invoke();
}

}  // namespace planetbot
