#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pb {
class GameObject;
}

namespace planetbot {

/// The robot's targets as the in-level interface's marker layer picks them. The robot sits
/// below that interface, so it states here what it reads: the marker layer implements this and
/// registers itself while it lives.
class PlayerTargets : public pb::Component {
 public:
  /// The registered marker layer, or null while none is loaded.
  static PlayerTargets* Current() { return _current.Get(); }

  virtual bool HasPrimaryTarget() const = 0;
  /// The primary target's object, or null.
  virtual pb::GameObject* PrimaryTarget() const = 0;

 protected:
  /// The latest registered is the current one.
  void RegisterAsCurrentTargets() { _current = this; }
  void UnregisterAsCurrentTargets() {
    if (_current.Is(this)) _current.Reset();
  }

 private:
  static inline pb::Handle<PlayerTargets> _current;
};

}  // namespace planetbot
