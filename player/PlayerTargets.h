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

/// The robot's targets as the in-level interface's marker layer picks them. The robot sits
/// below that interface, so it states here what it reads: the marker layer implements this and
/// registers itself while it lives.
///
/// Objects handed out are live enemies at the time of the call; callers keep handles, never
/// the pointers, across frames.
class PlayerTargets : public pb::Component {
 public:
  /// The registered marker layer, or null while none is loaded.
  static PlayerTargets* Current() { return _current.Get(); }

  virtual bool HasPrimaryTarget() const = 0;
  /// The primary target's object, or null.
  virtual pb::GameObject* PrimaryTarget() const = 0;
  /// Whether the latest scan found enemies for the missiles.
  virtual bool HasMissileTargets() const = 0;
  /// The missiles' targets, nearest first, as many as the robot's missile count.
  virtual std::vector<pb::GameObject*> MissileTargets() const = 0;
  /// Scans now instead of at the next scheduled scan; nothing before the robot spawned.
  virtual void ForceScan() = 0;
  /// Whether a marked enemy is chasing the robot (the workbench pose waits for calm).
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
