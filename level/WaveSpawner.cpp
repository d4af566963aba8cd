/*
 * Tells by layer alone whether a collider keeps a spawner blocked.
 */
#include "level/WaveSpawner.h"

#include "platform/core/GameObject.h"

namespace planetbot {

bool WaveSpawner::Blocks(const pb::Collider& collider) {
  return collider.GetGameObject().GetLayer() != pb::LayerMask::NameToLayer("Loot");
}

}  // namespace planetbot
