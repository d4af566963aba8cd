#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"

namespace planetbot {

/// A spawner that brings wave groups into an arena (a lift or a drop-pod teleport).
class WaveSpawner : public pb::Component {
 public:
  /// Brings in one group (a `WaveSpawnPoint` template) and answers the instance ids of the
  /// enemy objects it created; empty when the spawner is not ready. `delay` is the stagger of
  /// the entry within its release, in seconds of game time (a lift ignores it).
  virtual std::vector<pb::InstanceId> Spawn(const pb::Prefab& spawnTemplate, float delay) = 0;
  /// The spawner can take a group now.
  virtual bool ReadyToSpawn() const = 0;

 protected:
  /// Whether a collider inside the shaft or on the pad keeps the next group out: loot dropped
  /// there does not (a group rises through it, and a robot that never walks over it would
  /// otherwise leave the arena's waves unfinished).
  static bool Blocks(const pb::Collider& collider);
};

/// One entry of a wave: which spawner brings which group in.
struct WaveSpawn {
  pb::Handle<WaveSpawner> Lift;  ///< a lift or a teleport, despite the name
  pb::Prefab SpawnTemplate;      ///< a group template whose children are enemy spawn points

  static void Describe(pb::Fields<WaveSpawn>& f) {
    f.Field("Lift", &WaveSpawn::Lift).Field("SpawnTemplate", &WaveSpawn::SpawnTemplate);
  }
};

}  // namespace planetbot
