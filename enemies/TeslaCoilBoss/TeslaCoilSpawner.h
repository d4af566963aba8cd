#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/ParticleSystem.h"

namespace pb {
class GameObject;
}

namespace planetbot {

/// On the tesla coil boss: releases its lightning bolts and summons its storms.
class TeslaCoilSpawner : public pb::Component {
 public:
  /// A bolt at the spawner's x and z at height 0, facing `direction` (its height ignored);
  /// answers the bolt's object, or null without a template.
  pb::GameObject* SpawnBolt(const pb::Vector3& direction);
  /// A storm at `position`, unturned; answers its object, or null without a template.
  pb::GameObject* SpawnStorm(const pb::Vector3& position);

  static void Describe(pb::Fields<TeslaCoilSpawner>& f) {
    f.Field("_boltTemplate", &TeslaCoilSpawner::_boltTemplate)
        .Field("_stormTemplate", &TeslaCoilSpawner::_stormTemplate)
        .Field("_muzzleParticles", &TeslaCoilSpawner::_muzzleParticles)
        .Field("_summonParticles", &TeslaCoilSpawner::_summonParticles);
  }

 private:
  pb::Prefab _boltTemplate;
  pb::Prefab _stormTemplate;
  pb::Handle<pb::ParticleSystem> _muzzleParticles;
  pb::Handle<pb::ParticleSystem> _summonParticles;
};

}  // namespace planetbot
