#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace planetbot {

/// An on-screen stick that steers while it is loaded. The in-level interface's joystick
/// implements this and registers itself; the robot and the level objects read it through
/// `MoveStick` and `PlayerInput`, below the interface.
class MoveStickSource : public pb::Component {
 public:
  /// The registered stick, or null while none is loaded.
  static MoveStickSource* Current() { return _current.Get(); }

  /// A unit vector in the ground plane (x, 0, z), or zero.
  virtual pb::Vector3 Motion() const = 0;
  virtual bool Moving() const = 0;
  /// A finger holds the stick, even a centred one.
  virtual bool JoystickActive() const = 0;

 protected:
  /// The latest registered is the current one.
  void RegisterAsCurrentStick() { _current = this; }
  void UnregisterAsCurrentStick() {
    if (_current.Is(this)) _current.Reset();
  }

 private:
  static inline pb::Handle<MoveStickSource> _current;
};

/// The move stick as the robot and level objects read it: the on-screen joystick of the Game
/// scene when there is one, otherwise a direction fed by code (tests and tools that run a
/// level without its interface). `Motion` is (x, 0, y) in world axes, of length 1 or zero;
/// `Moving` holds while it is longer than 0.001.
class MoveStick {
 public:
  static pb::Vector3 Motion();
  static bool Moving();
  /// Feeds a direction (normalised here; zero centres the stick), read while no joystick is
  /// loaded.
  static void Set(const pb::Vector3& direction);
  static void Release() { Set(pb::Vec3::Zero); }
};

}  // namespace planetbot
