#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/StepList.h"

namespace pb {

namespace detail {
class SceneBuilder;
}

class GameObject;
class Transform;
class Collider;
struct Collision;

/// Base of every behaviour attached to a game object.
///
/// Callbacks, in the order the engine calls them:
/// - `Awake`: once, when the component exists on an object active in the hierarchy (at
///   once, inside the instantiate or add call), before any `OnEnable`.
/// - `OnEnable` / `OnDisable`: whenever the component becomes (in)active and enabled.
/// - `Start`: once, before its first `Update`, after the call that created it returned, so
///   fields set right after instantiating are seen.
/// The components of a scene or template that are built together wake, enable and start in
/// content order: an object's components as listed, then its children, depth first. A
/// component whose start changes what another one sets at its own start (a view that hides
/// the others) must not rely on that order: the other may start before or after it.
/// - `FixedUpdate` at each fixed step, `Update` each frame, `LateUpdate` after all updates.
/// - `OnDestroy`: once, when destroyed (after `OnDisable`), for components that woke.
/// - `OnApplicationPause`, `OnApplicationFocus`.
/// - Physics: `OnTriggerEnter` / `OnTriggerExit` / `OnCollisionEnter`, after each fixed step.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;
  const std::string& GetName() const;

  bool GetEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  /// Starts a step list owned by this component; it runs at once up to its first wait.
  CoroutineHandle StartCoroutine(StepList steps);
  void StopCoroutine(CoroutineHandle handle);
  void StopAllCoroutines();

  /// The registered type name (as written in content), or empty.
  std::string TypeName() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

 public:
  // Physics callbacks (raised by the physics layer; public so it can call them).
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class detail::SceneBuilder;

  GameObject* _gameObject = nullptr;
  size_t _engineIndex = 0;  // place in the engine's list of components
  // The object's ActiveInHierarchy, copied here so the frame's checks read only the
  // component (kept by GameObject::UpdateActiveInHierarchy).
  bool _hierarchyActive = false;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableDelivered = false;  // OnEnable delivered and OnDisable not yet
  bool _destroyed = false;        // OnDestroy delivered
};

}  // namespace pb

#include "platform/core/GameObject.h"

namespace pb {
template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
}  // namespace pb
