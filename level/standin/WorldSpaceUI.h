#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "player/PlayerTargets.h"

namespace planetbot {

class WorldBombUI;
class WorldPlateUI;

/// The world-marker layer: creates the rings of level objects and answers the robot's
/// primary target (it is the robot's `PlayerTargets`).
///
/// STAND-IN for the in-level interface's marker layer: plate and bomb rings only, and never a
/// target. The interface's own layer replaces this file and keeps these names.
class WorldSpaceUI : public PlayerTargets {
 public:
  static WorldSpaceUI* Instance() { return _instance.Get(); }

  /// A new ring under the marker layer (a root object when there is no layer); the caller
  /// owns its object.
  static WorldPlateUI& SpawnPlateUI();
  static WorldBombUI& SpawnBombUI();
  bool HasPrimaryTarget() const override { return false; }
  /// The primary target's object; none in this stand-in.
  pb::GameObject* PrimaryTarget() const override { return nullptr; }

  static void Describe(pb::Fields<WorldSpaceUI>&) {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline pb::Handle<WorldSpaceUI> _instance;
};

}  // namespace planetbot
