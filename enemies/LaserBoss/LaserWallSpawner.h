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

/// At the laser boss's feet: throws its laser walls.
class LaserWallSpawner : public pb::Component {
 public:
  /// A wall at the spawner's x and z at height 0, facing `direction` (its height ignored);
  /// answers the wall's object, or null without a template.
  pb::GameObject* SpawnWall(const pb::Vector3& direction);

  static void Describe(pb::Fields<LaserWallSpawner>& f) {
    f.Field("_wallTemplate", &LaserWallSpawner::_wallTemplate)
        .Field("_muzzleParticles", &LaserWallSpawner::_muzzleParticles);
  }

 private:
  pb::Prefab _wallTemplate;
  pb::Handle<pb::ParticleSystem> _muzzleParticles;
};

}  // namespace planetbot
