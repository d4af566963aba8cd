/*
 * Swaps a spawn point for one enemy drawn from its templates and passes the patrol positions on.
 */
#include "level/EnemySpawnPoint.h"

#include "level/ISectionEnemy.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemySpawnPoint);

pb::GameObject* EnemySpawnPoint::SpawnEnemy(pb::GameObject* parent) {
  if (_enemies.empty()) {
    pb::Log::Error("The enemy spawn point \"" + GetGameObject().GetName() + "\" has no enemy template.");
    return nullptr;
  }
  // The upper bound is exclusive, so the index stays within the list, which is not empty here.
  const pb::Prefab& pick = _enemies[pb::Random::Range(0, static_cast<int>(_enemies.size()))];
  pb::Transform& t = GetTransform();
  pb::GameObject* enemy = pb::Engine::Current().Instantiate(pick, t.GetPosition(), t.GetRotation(), parent);
  if (enemy) {
    if (auto* host = enemy->GetComponent<ISectionEnemy>()) {
      std::vector<pb::Vector3> points;
      // Handles that no longer resolve are skipped, so the route can be shorter than the list, or
      // empty.
      for (auto& h : _patrolPoints)
        if (auto* p = h.Get()) points.push_back(p->GetTransform().GetPosition());
      host->SetPatrolPoints(std::move(points));
    }
  }
  // The point goes even if instantiation returned null; only a point without templates stays.
  GetGameObject().Destroy();
  return enemy;
}

}  // namespace planetbot
