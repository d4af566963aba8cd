#pragma once

#include <vector>

#include "level/WaveSpawner.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Reinforcements of a boss section, released once when the boss's remaining health falls
/// to the threshold.
class BossWave : public pb::Component {
 public:
  /// The enemy object ids of a released boss wave (the chemist and missile bosses listen).
  static inline pb::Event<const std::vector<pb::InstanceId>&> OnSpawned;

  bool Spawned() const { return _spawned; }
  /// `currentBossHealth` (a fraction, 0 to 1) is at or below the threshold and every
  /// entry's spawner is ready.
  bool ReadyToSpawn(float currentBossHealth) const;
  /// Releases every entry once, staggered; empty once spawned.
  std::vector<pb::InstanceId> Spawn();
  const std::vector<WaveSpawn>& Spawns() const { return _spawns; }

  static void Describe(pb::Fields<BossWave>& f) {
    f.Field("_spawns", &BossWave::_spawns)
        .Field("_delayBetweenSpawns", &BossWave::_delayBetweenSpawns)
        .Field("_bossHealthPercent", &BossWave::_bossHealthPercent);
  }

 private:
  bool _spawned = false;
  std::vector<WaveSpawn> _spawns;
  float _delayBetweenSpawns = 0.25;  ///< seconds, >= 0
  float _bossHealthPercent = 0;      ///< fraction 0 to 1; released at or below it (content sets it)
};

}  // namespace planetbot
