#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "level/WaveSpawner.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class Plate;

/// One arena wave of a section: its entries in release order, each brought in by its
/// spawner. The section decides when and how much is released; the wave counts what has
/// gone out.
class ArenaWave : public pb::Component {
 public:
  /// No limit on the number of enemies of a release: the whole rest of the wave.
  static constexpr int Unlimited = std::numeric_limits<int>::max();

  /// Whether the spawners of the next `count` entries (fewer when fewer are left) are all
  /// ready; true when no entry is left.
  bool ReadyToSpawn(int count) const;
  /// Releases entries until at least `count` enemies came out or the wave is spent, with
  /// stagger delays 0, `_delayBetweenSpawns`, ...; an entry whose spawner is busy answers
  /// nothing and is still used up.
  std::vector<pb::InstanceId> Spawn(int count);
  /// Back to the first entry.
  void Reset() { _spawnIndex = 0; }
  bool Spawned() const { return _spawnIndex >= static_cast<int>(_spawns.size()); }
  /// The next entry to release.
  int SpawnIndex() const { return _spawnIndex; }
  int SecondsToSpawn() const { return _secondsToSpawn; }
  Plate* GetPlate() const;
  const std::vector<WaveSpawn>& Spawns() const { return _spawns; }

  static void Describe(pb::Fields<ArenaWave>& f);

 private:
  std::vector<WaveSpawn> _spawns;
  int32_t _secondsToSpawn = 10;      ///< seconds; timer length of timed sections (the second wave's)
  float _delayBetweenSpawns = 0.25;  ///< seconds, >= 0; stagger between entries released together
  pb::Handle<Plate> _plate;          ///< in a plate section, the plate that releases this wave
  int _spawnIndex = 0;
};

}  // namespace planetbot
