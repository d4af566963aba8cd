#pragma once

#include "level/TriggerOccupancy.h"
#include "level/WaveSpawner.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Ease.h"

namespace pb {
class ParticleSystem;
}

namespace planetbot {

class WaveSpawnPoint;

/// A landing pad for a falling drop pod: the group waits under the floor, comes up when the
/// pod lands and is woken shortly after. Busy for the stagger delay plus about 6 s a group.
class Teleport : public WaveSpawner {
 public:
  pb::EventList<> OnLanded;  ///< listeners assigned in content

  std::vector<pb::InstanceId> Spawn(const pb::Prefab& spawnTemplate, float delay) override;
  bool ReadyToSpawn() const override { return !_spawning && !Obstructed(); }
  bool Spawning() const { return _spawning; }
  bool Obstructed() const { return _inside.Occupied(); }

  static void Describe(pb::Fields<Teleport>& f);

  void OnTriggerEnter(pb::Collider& other) override {
    if (Blocks(other)) _inside.Enter(other);
  }
  void OnTriggerExit(pb::Collider& other) override { _inside.Exit(other); }

 protected:
  void OnDisable() override { _spawning = false; }

 private:
  pb::StepList PodSequence(pb::Handle<WaveSpawnPoint> group, float delay);

  pb::Prefab _spawnPodTemplate;  ///< the pod; its animator's bool "Open" opens it
  float _spawnPodDuration = 1;   ///< seconds, > 0; fall time
  float _spawnPodOffset = 20;    ///< metres; world height at which the pod is created
  float _spawnPodDelay = 1;      ///< seconds, >= 0; before the pod starts falling
  pb::Ease _spawnPodEase = pb::Ease::OutSine;
  float _activateEnemiesAfter = 0.5;  ///< seconds from landing to waking the enemies
  float _destroyModelAfter = 3.5;     ///< seconds from waking the enemies to removing the pod
  pb::Handle<pb::ParticleSystem> _spawnParticles;

  TriggerOccupancy _inside;
  bool _spawning = false;
};

}  // namespace planetbot
