#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace pb {

/// The one instance of a component that outlives scene loads. The first to wake keeps its
/// object alive across loads; a copy made when its scene is loaded again destroys itself in
/// `Awake`, so one process never runs two (two would repeat whatever the first one does).
///
/// Used as a second base of the component: `class Flow : public Component,
/// public KeptAliveInstance<Flow>`, calling `ClaimInstance` from `Awake` and `ReleaseInstance`
/// from `OnDestroy`.
template <class T>
class KeptAliveInstance {
 public:
  /// The instance, or null when none woke yet (or it is gone).
  static T* Instance() { return _instance; }

 protected:
  /// Makes this the instance and keeps its object alive; false for a duplicate, which is
  /// destroyed (as `Object::Destroy` does) and should do nothing meanwhile.
  bool ClaimInstance() {
    T* self = static_cast<T*>(this);
    if (_instance && _instance != self) {
      _duplicate = true;
      Object::Destroy(self);
      return false;
    }
    _instance = self;
    Engine::Current().DontDestroyOnLoad(&self->GetGameObject());
    return true;
  }
  void ReleaseInstance() {
    if (_instance == static_cast<T*>(this)) _instance = nullptr;
  }
  /// This copy lost to an earlier instance.
  bool Duplicate() const { return _duplicate; }

 private:
  inline static T* _instance = nullptr;
  bool _duplicate = false;
};

}  // namespace pb
