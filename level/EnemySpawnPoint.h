#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Places one enemy, picked at random among its templates, with the patrol route of its
/// points; used by sections for their placed enemies and by wave groups.
class EnemySpawnPoint : public pb::Component {
 public:
  /// Creates the enemy at this point as a child of `parent`, hands it the patrol route and
  /// removes the point. Null (with an error) when the point has no template.
  pb::GameObject* SpawnEnemy(pb::GameObject* parent);

  static void Describe(pb::Fields<EnemySpawnPoint>& f) {
    f.Field("_enemies", &EnemySpawnPoint::_enemies).Field("_patrolPoints", &EnemySpawnPoint::_patrolPoints);
  }

 private:
  std::vector<pb::Prefab> _enemies;
  std::vector<pb::Handle<pb::GameObject>> _patrolPoints;
};

}  // namespace planetbot
