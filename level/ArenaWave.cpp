/*
 * Releases a wave in portions through a cursor, _spawnIndex, which ReadyToSpawn looks ahead from
 * and Spawn advances.
 */
#include "level/ArenaWave.h"

#include <algorithm>

#include "level/Plate.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ArenaWave);

void ArenaWave::Describe(pb::Fields<ArenaWave>& f) {
  f.Field("_spawns", &ArenaWave::_spawns)
      .Field("_secondsToSpawn", &ArenaWave::_secondsToSpawn)
      .Field("_delayBetweenSpawns", &ArenaWave::_delayBetweenSpawns)
      .Field("_plate", &ArenaWave::_plate);
}

Plate* ArenaWave::GetPlate() const {
  return _plate.Get();
}

bool ArenaWave::ReadyToSpawn(int count) const {
  int total = static_cast<int>(_spawns.size());
  // Comparing with the remainder first keeps the sum from overflowing for Unlimited. With 5
  // entries and index 2, a count of 3 or more ends at 5, a count of 2 at 4, and a negative count
  // checks nothing.
  int end = count >= total - _spawnIndex ? total : _spawnIndex + std::max(count, 0);
  for (int i = _spawnIndex; i < end; ++i) {
    auto* spawner = _spawns[i].Lift.Get();
    if (!spawner || !spawner->ReadyToSpawn()) return false;
  }
  return true;
}

std::vector<pb::InstanceId> ArenaWave::Spawn(int count) {
  std::vector<pb::InstanceId> ids;
  float delay = 0;
  // Here count is compared with enemies, not entries: if the first entry brings out 2, a count of
  // 2 stops after it.
  while (!Spawned() && static_cast<int>(ids.size()) < count) {
    const WaveSpawn& entry = _spawns[_spawnIndex];
    if (auto* spawner = entry.Lift.Get()) {
      auto spawned = spawner->Spawn(entry.SpawnTemplate, delay);
      ids.insert(ids.end(), spawned.begin(), spawned.end());
    }
    ++_spawnIndex;
    delay += _delayBetweenSpawns;
  }
  return ids;
}

}  // namespace planetbot
