/*
 * Keeps a list of enemies as pairs of game object id and object reference, in the order they were
 * added. Entries whose reference has become empty stay listed, and their ids are still reported,
 * until DropGone is called.
 */
#include "enemies/common/BossWaveMinions.h"

#include <algorithm>

#include "enemies/core/Enemy.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace planetbot {

void BossWaveMinions::Add(const std::vector<pb::InstanceId>& ids) {
  if (ids.empty()) return;
  std::vector<Enemy*> enemies = pb::Engine::Current().FindObjectsOfType<Enemy>(true);
  for (pb::InstanceId id : ids) {
    auto it = std::find_if(enemies.begin(), enemies.end(),
                           [id](Enemy* e) { return e->GetGameObject().GetInstanceID() == id; });
    // An id without a matching enemy is skipped: given 4 and 9 with only 9 found, one entry is
    // added. Repeated ids are not filtered.
    if (it == enemies.end()) continue;
    _entries.push_back({id, &(*it)->GetGameObject()});
  }
}

void BossWaveMinions::Remove(const Enemy& enemy) {
  const pb::InstanceId id = enemy.GetGameObject().GetInstanceID();
  auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.Id == id; });
  if (it != _entries.end()) _entries.erase(it);
}

void BossWaveMinions::DropGone() {
  std::erase_if(_entries, [](const Entry& e) { return !e.Object; });
}

std::vector<pb::InstanceId> BossWaveMinions::Ids() const {
  std::vector<pb::InstanceId> ids;
  ids.reserve(_entries.size());
  for (auto& e : _entries) ids.push_back(e.Id);
  return ids;
}

}  // namespace planetbot
