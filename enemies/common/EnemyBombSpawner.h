#pragma once

#include "enemies/common/EnemyBomb.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A boss's launcher of bombs and barrels: each call creates one from its template at the
/// launcher's pose, hands it `data` and invokes the spawn event. A template left unset is a
/// content fault: each call logs an error naming it, makes nothing, invokes nothing and
/// answers null, and the caller carries on as if the throw was made.
class EnemyBombSpawner : public pb::Component {
 public:
  pb::EventList<> OnBarrelSpawned;
  pb::EventList<> OnBombSpawned;

  EnemyBomb* SpawnSmokeBomb(const EnemyBombData& data);
  EnemyBomb* SpawnExplosiveBomb(const EnemyBombData& data);
  EnemyBomb* SpawnFlameBarrel(const EnemyBombData& data);

  static void Describe(pb::Fields<EnemyBombSpawner>& f) {
    f.Field("_smokeBombTemplate", &EnemyBombSpawner::_smokeBombTemplate)
        .Field("_explosiveBombTemplate", &EnemyBombSpawner::_explosiveBombTemplate)
        .Field("_flameBombTemplate", &EnemyBombSpawner::_flameBombTemplate)
        .Field("OnBarrelSpawned", &EnemyBombSpawner::OnBarrelSpawned)
        .Field("OnBombSpawned", &EnemyBombSpawner::OnBombSpawned);
  }

 private:
  EnemyBomb* Spawn(const pb::Prefab& bombTemplate, const char* name, const EnemyBombData& data,
                   pb::EventList<>& spawned);

  pb::Prefab _smokeBombTemplate;
  pb::Prefab _explosiveBombTemplate;
  pb::Prefab _flameBombTemplate;
};

}  // namespace planetbot
