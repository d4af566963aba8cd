#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pb {
class GameObject;
}

namespace planetbot {

class PlayerHealthBar;
class PlayerJetpackDot;

/// The robot's targets and world markers as the in-level interface's marker layer keeps them.
/// The robot sits below that interface, so it states here what it reads: the marker layer
/// implements this and registers itself while it lives.
class PlayerTargets : public pb::Component {
 public:
  /// The registered marker layer, or null while none is loaded.
  static PlayerTargets* Current() { return _current.Get(); }

  /// A primary target exists and its enemy still exists.
  virtual bool HasPrimaryTarget() const = 0;
  /// The primary target's object, or null.
  virtual pb::GameObject* PrimaryTargetObject() const = 0;
  /// Chooses the targets now (before a missile volley); nothing before the robot spawned.
  virtual void ForceScan() = 0;
  virtual bool HasMissileTargets() const = 0;
  /// One object per missile of the next volley, nearest first; enemies gone since the last
  /// scan are left out.
  virtual std::vector<pb::GameObject*> MissileTargetObjects() const = 0;
  /// At least one marked enemy is chasing the robot.
  virtual bool IsInCombat() const = 0;
  /// The robot's health bar: the one made so far while it exists, else a new one.
  virtual PlayerHealthBar& SpawnPlayerHealthBar() = 0;
  /// The robot's jetpack ground dot: the one made so far while it exists, else a new one.
  virtual PlayerJetpackDot& SpawnJetpackDot() = 0;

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
