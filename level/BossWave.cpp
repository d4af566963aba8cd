/*
 * Makes a boss section's single release of reinforcements and announces their ids.
 */
#include "level/BossWave.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(BossWave);

bool BossWave::ReadyToSpawn(float currentBossHealth) const {
  if (currentBossHealth > _bossHealthPercent) return false;
  for (auto& entry : _spawns) {
    auto* spawner = entry.Lift.Get();
    if (!spawner || !spawner->ReadyToSpawn()) return false;
  }
  return true;
}

std::vector<pb::InstanceId> BossWave::Spawn() {
  if (_spawned) return {};
  // Set before the spawners run, so a nested call returns empty instead of releasing twice.
  _spawned = true;
  std::vector<pb::InstanceId> ids;
  float delay = 0;
  for (auto& entry : _spawns) {
    if (auto* spawner = entry.Lift.Get()) {
      auto spawned = spawner->Spawn(entry.SpawnTemplate, delay);
      ids.insert(ids.end(), spawned.begin(), spawned.end());
    }
    // Grows for an entry without a spawner too: at 0.25 the third entry is still delayed by 0.5 s.
    delay += _delayBetweenSpawns;
  }
  OnSpawned.Raise(ids);
  return ids;
}

}  // namespace planetbot
