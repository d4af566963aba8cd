#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The root of a wave group template: its children are enemy spawn points, and after
/// `SpawnEnemies` the enemies themselves.
class WaveSpawnPoint : public pb::Component {
 public:
  /// Places the enemy of every child spawn point under this group, in child order; answers
  /// the new enemies' object ids.
  std::vector<pb::InstanceId> SpawnEnemies();
  /// Wakes every enemy of the group already alerted to the robot.
  void ActivateEnemies();

  static void Describe(pb::Fields<WaveSpawnPoint>&) {}
};

}  // namespace planetbot
