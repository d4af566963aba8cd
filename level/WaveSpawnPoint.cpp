/*
 * Replaces a group's spawn points with enemies first and wakes them in a separate, later call, so
 * a spawner can keep the group waiting in between.
 */
#include "level/WaveSpawnPoint.h"

#include "level/EnemySpawnPoint.h"
#include "level/ISectionEnemy.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WaveSpawnPoint);

std::vector<pb::InstanceId> WaveSpawnPoint::SpawnEnemies() {
  // Collected before spawning, because each spawn is handed this object and may change the child
  // list being walked.
  std::vector<EnemySpawnPoint*> points;
  for (auto& child : GetGameObject().GetChildren())
    if (auto* point = child->GetComponent<EnemySpawnPoint>()) points.push_back(point);
  std::vector<pb::InstanceId> ids;
  // A point that yields no enemy adds no id, so the result can be shorter than the list of points.
  for (auto* point : points)
    if (auto* enemy = point->SpawnEnemy(&GetGameObject())) ids.push_back(enemy->GetInstanceID());
  return ids;
}

void WaveSpawnPoint::ActivateEnemies() {
  // Activation may create or remove objects; walk handles, not the live child list.
  std::vector<pb::Handle<pb::GameObject>> children;
  for (auto& child : GetGameObject().GetChildren()) children.emplace_back(child.get());
  for (auto& h : children) {
    auto* child = h.Get();
    if (!child) continue;
    if (auto* enemy = child->GetComponent<ISectionEnemy>()) {
      enemy->Activate();
      enemy->DetectPlayer(true);
    }
  }
}

}  // namespace planetbot
