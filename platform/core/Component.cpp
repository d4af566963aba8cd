/*
 * Ties a behaviour to its game object and to the running engine. Name and transform come from the
 * object, while coroutines and lifecycle callbacks go through Engine::Current, which throws when
 * no engine runs.
 */
#include "platform/core/Component.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace pb {

Component::~Component() {
  // Components can outlive the engine, and Current would then throw out of a destructor.
  if (Engine::HasCurrent()) Engine::Current().OnComponentRemoved(this);
}

Transform& Component::GetTransform() const {
  return _gameObject->GetTransform();
}
const std::string& Component::GetName() const {
  return _gameObject->GetName();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  auto& engine = Engine::Current();
  if (enabled) {
    // On an inactive object, or during construction, just the flag changes here and no callback
    // follows.
    if (_gameObject->ActiveInHierarchy() && !_destroyRequested && !engine.IsConstructing())
      engine.CallAwakeAndEnable(this);
  } else {
    engine.CallDisable(this);
  }
}

bool Component::IsActiveAndEnabled() const {
  // Reads the copied hierarchy flag rather than asking the object, as this runs per component in
  // the frame loops.
  return _enabled && !_destroyRequested && _hierarchyActive;
}

CoroutineHandle Component::StartCoroutine(StepList steps) {
  if (!IsActiveAndEnabled()) {
    Log::Error("Coroutine couldn't be started because the component on object \"" + GetName() +
               "\" is disabled or inactive.");
    return {};
  }
  return Engine::Current().StartCoroutine(std::move(steps), this);
}

void Component::StopCoroutine(CoroutineHandle handle) {
  Engine::Current().StopCoroutine(handle);
}
void Component::StopAllCoroutines() {
  Engine::Current().StopCoroutinesOf(this);
}

std::string Component::TypeName() const {
  auto e = ComponentRegistry::Find(*this);
  return e ? e->Name : std::string();
}

}  // namespace pb
