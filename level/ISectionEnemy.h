#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace pb {
class GameObject;
}

namespace planetbot {

/// An enemy as the level sees it: placed by a spawn point, woken by its section, reported
/// when it dies. The enemy host implements it, so the level never needs the enemies' types.
class ISectionEnemy {
 public:
  /// Raised once per death by the enemy host, right after its own destroyed event, with the
  /// dying enemy's object (still readable: it goes at the end of the frame).
  static inline pb::Event<pb::GameObject&> OnEnemyDestroyed;

  virtual ~ISectionEnemy() = default;
  /// Wakes the enemy; a second call does nothing.
  virtual void Activate() = 0;
  /// The patrol route, in world points; set before the enemy first runs.
  virtual void SetPatrolPoints(std::vector<pb::Vector3> points) = 0;
};

}  // namespace planetbot
