#include "enemies/common/EnemyBombSpawner.h"

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemyBombSpawner);

EnemyBomb* EnemyBombSpawner::SpawnSmokeBomb(const EnemyBombData& data) {
  return Spawn(_smokeBombTemplate, "smoke bomb", data, OnBombSpawned);
}

EnemyBomb* EnemyBombSpawner::SpawnExplosiveBomb(const EnemyBombData& data) {
  return Spawn(_explosiveBombTemplate, "explosive bomb", data, OnBombSpawned);
}

EnemyBomb* EnemyBombSpawner::SpawnFlameBarrel(const EnemyBombData& data) {
  return Spawn(_flameBombTemplate, "flame bomb", data, OnBarrelSpawned);
}

EnemyBomb* EnemyBombSpawner::Spawn(const pb::Prefab& bombTemplate, const char* name,
                                   const EnemyBombData& data, pb::EventList<>& spawned) {
  if (!bombTemplate.IsSet())
    throw pb::InvalidOperationError("The " + std::string(name) + " template of " + GetGameObject().GetName() +
                                    " is not set.");
  pb::Transform& t = GetTransform();
  EnemyBomb* bomb = nullptr;
  if (auto* go = pb::Engine::Current().Instantiate(bombTemplate, t.GetPosition(), t.GetRotation())) {
    bomb = go->GetComponent<EnemyBomb>();
    if (bomb) bomb->Data = data;  // read at its first run
  }
  spawned.Invoke();
  return bomb;
}

}  // namespace planetbot
