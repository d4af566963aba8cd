#pragma once

namespace pb {
class Transform;
}

namespace planetbot {

/// The bosses' area strike: every robot collider within `range` of the enemy and in its sight
/// (past the covers) takes `damage` (source `Default`) and is knocked back along the enemy's
/// forward direction.
struct EnemyMeleeStrike {
  static void Deal(const pb::Transform& enemy, float range, float damage);
};

}  // namespace planetbot
