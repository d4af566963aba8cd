#pragma once

#include "platform/core/Object.h"
#include "player/PlayerTargets.h"

namespace planetbot {

class BombRing;
class ChestRing;
class PlateRing;
class WorkbenchRing;

/// The in-level interface's marker layer as the level sees it: it makes the rings of bombs,
/// chests, plates and the workbench and answers what the level asks of the fight. The level
/// sits below that interface, so it states here what it needs; the marker layer implements
/// this (and the robot's `PlayerTargets`) and registers itself while it lives.
class LevelMarkers : public PlayerTargets {
 public:
  /// The registered marker layer, or null while none is loaded.
  static LevelMarkers* Current() { return _current.Get(); }

  // A new ring on every call, under the marker layer; the caller keeps it and destroys its
  // object when it goes itself.
  virtual BombRing& SpawnBombUI() = 0;
  virtual ChestRing& SpawnChestUI() = 0;
  virtual PlateRing& SpawnPlateUI() = 0;
  virtual WorkbenchRing& SpawnWorkbenchUI() = 0;

  /// The robot's health is full; true while no robot is registered.
  virtual bool FullHealth() const = 0;
  virtual int GetChasingEnemyCount() const = 0;
  /// With a marked boss: `health` is the highest hit-point fraction among bosses (0..1), true.
  /// Without: `health` is 0, false.
  virtual bool GetBossHealthPercent(float& health) const = 0;

 protected:
  void RegisterAsCurrentMarkers() {
    _current = this;
    RegisterAsCurrentTargets();
  }
  void UnregisterAsCurrentMarkers() {
    if (_current.Is(this)) _current.Reset();
    UnregisterAsCurrentTargets();
  }

 private:
  static inline pb::Handle<LevelMarkers> _current;
};

}  // namespace planetbot
