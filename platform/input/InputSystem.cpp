/*
 * Stores control values and passes each write straight on to the registered actions, which compare
 * old and new value themselves. Pointer reports are checked, recorded, raised to all listeners and
 * then routed to a single surface. Both paths run inside the caller's call and iterate over copies
 * of their lists, because the code they call may change those lists.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/input/InputAction.h"

namespace pb {

InputSystem::InputSystem(Engine& /*engine*/) {}

InputSystem::~InputSystem() {
  // Clears each action's link so that a later `Disable` doesn't reach into a destroyed system.
  // Calling `Disable` here would instead erase from the list being walked.
  for (InputAction* a : _actions) a->Forget();
}

InputSystem& InputSystem::Current() {
  return Engine::Current().GetSystem<InputSystem>();
}

bool InputSystem::IsValidPath(const std::string& path) {
  if (path.size() < 4 || path.front() != '<') return false;
  size_t close = path.find(">/");
  // Both names must be non-empty: "<>/x" fails as the bracket closes at index 1, and "<A>/" fails
  // as nothing follows the slash.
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
  // Stored before anyone is told, so a listener that reads the control sees the new value.
  slot = value;
  // Listeners may enable or disable actions while we tell them; an action disabled on the
  // way is skipped, one enabled on the way hears the next write.
  auto snapshot = _actions;
  // The pointer is looked up before it is used, since a listener may also have destroyed the
  // action, which unregisters it.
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
  // Recorded before the event, so listeners already see the pointer as down; `PointerUp` likewise
  // removes it before they hear of the release.
  _downPointers[pointerId] = screenPosition;
  PointerInput input{pointerId, PointerPhase::Down, screenPosition};
  OnPointer.Raise(input);
  Route(input);
}

void InputSystem::PointerMove(int pointerId, Vector2 screenPosition) {
  CheckPosition(screenPosition);
  auto it = _downPointers.find(pointerId);
  // A hovering pointer is reported but not recorded, so it never counts as down.
  if (it != _downPointers.end()) it->second = screenPosition;
  PointerInput input{pointerId, PointerPhase::Move, screenPosition};
  OnPointer.Raise(input);
  Route(input);
}

void InputSystem::PointerUp(int pointerId, Vector2 screenPosition) {
  CheckPosition(screenPosition);
  if (!_downPointers.erase(pointerId))
    throw InvalidOperationError("Pointer " + std::to_string(pointerId) + " cannot go up as it is not down.");
  PointerInput input{pointerId, PointerPhase::Up, screenPosition};
  OnPointer.Raise(input);
  Route(input);
}

Subscription InputSystem::AddPointerReceiver(int layer, PointerReceiver receiver) {
  auto r = std::make_shared<Receiver>();
  r->Layer = layer;
  r->Take = std::move(receiver);
  // Dead receivers are only purged here; until the next add they stay listed and `Offer` skips
  // them.
  std::erase_if(_receivers, [](const std::shared_ptr<Receiver>& x) { return !x->Alive; });
  // Stops at the first lower layer, which puts the newcomer after its equals: adding layer 100 to
  // [100, 0] gives [100, new, 0].
  auto at = std::find_if(_receivers.begin(), _receivers.end(),
                         [layer](const std::shared_ptr<Receiver>& x) { return x->Layer < layer; });
  _receivers.insert(at, r);
  return Subscription(std::weak_ptr<detail::ListenerBase>(r));
}

bool InputSystem::Offer(Receiver& receiver, const PointerInput& input) {
  // A receiver in the snapshot may have been removed by one called before it.
  if (!receiver.Alive) return false;
  try {
    return receiver.Take(input);
  } catch (...) {
    detail::LogListenerException(std::current_exception(), "pointer receiver");
    return false;
  }
}

void InputSystem::Route(const PointerInput& input) {
  // The owner of a pressed pointer hears the rest of that press, even off its surface.
  if (input.Phase != PointerPhase::Down) {
    auto owned = _pointerOwners.find(input.PointerId);
    if (owned != _pointerOwners.end()) {
      std::shared_ptr<Receiver> owner = owned->second.lock();
      // Ownership ends before the owner is told, so a new press made inside its callback isn't
      // wiped afterwards.
      if (input.Phase == PointerPhase::Up) _pointerOwners.erase(owned);
      if (owner && owner->Alive) Offer(*owner, input);
      // Returns even when the owner is gone: the rest of its press is dropped, not handed to
      // another surface.
      return;
    }
  }
  _pointerOwners.erase(input.PointerId);
  // Receivers may add or remove surfaces while they are told: work on a snapshot.
  auto snapshot = _receivers;
  for (auto& r : snapshot) {
    if (!Offer(*r, input)) continue;
    // Only a press gives ownership. A surface that takes a hovering move must take the next one
    // anew.
    if (input.Phase == PointerPhase::Down) _pointerOwners[input.PointerId] = r;
    return;
  }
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
