#include "enemies/common/EnemyBombSpawner.h"

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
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
  // Logged rather than raised: a throw that raises leaves the caller's volley unfinished, so
  // a boss would retry it every frame and stand in it for good. The caller counts the throw
  // as done, which gives one error per throw.
  if (!bombTemplate.IsSet()) {
    pb::Log::Error("The " + std::string(name) + " template of " + GetGameObject().GetName() + " is not set.");
    return nullptr;
  }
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
