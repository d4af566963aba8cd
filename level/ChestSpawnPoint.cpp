/*
 * Carries out the plan stored on a spawn point. The game start event either destroys the point or
 * arms it; once armed, `Update` checks each frame whether the place is free and, if asked, the
 * section is clear. It then instantiates the planned chest and destroys the point. A point that
 * was given no plan keeps the default one and goes at game start.
 */
#include "level/ChestSpawnPoint.h"

#include "level/Chest.h"
#include "level/Gameplay.h"
#include "level/Section.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ChestSpawnPoint);

void ChestSpawnPoint::Describe(pb::Fields<ChestSpawnPoint>& f) {
  f.Field("_basicChestTemplate", &ChestSpawnPoint::_basicChestTemplate)
      .Field("_rewardedChestTemplate", &ChestSpawnPoint::_rewardedChestTemplate)
      .Field("_priority", &ChestSpawnPoint::_priority)
      .Field("_spawnOnSectionClear", &ChestSpawnPoint::_spawnOnSectionClear)
      .Field("_model", &ChestSpawnPoint::_model);
}

Section* ChestSpawnPoint::GetSection() const {
  return _section.Get();
}

void ChestSpawnPoint::SetSection(Section* section) {
  _section = section;
}

void ChestSpawnPoint::OnEnable() {
  _onGameStart = Gameplay::OnGameStart.Subscribe([this] { OnGameStart(); });
}

void ChestSpawnPoint::OnDisable() {
  _onGameStart.Reset();
}

void ChestSpawnPoint::OnGameStart() {
  if (_plan == ChestSpawnPlan::DestroyAfterStart) {
    GetGameObject().Destroy();
    return;
  }
  _gameStarted = true;
  if (auto* model = _model.Get()) model->Destroy();
}

void ChestSpawnPoint::OnTriggerEnter(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("Player")) _obstructed = true;
}

void ChestSpawnPoint::OnTriggerExit(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("Player")) _obstructed = false;
}

void ChestSpawnPoint::Update() {
  // The trigger callbacks keep `_obstructed` current even before game start, so a robot already
  // standing here delays the chest.
  if (!_gameStarted || _spawned || _obstructed) return;
  if (_spawnOnSectionClear) {
    auto* section = _section.Get();
    // A point that waits for its section never spawns without one, so `SetSection` must have been
    // called on it.
    if (!section || !section->IsClear()) return;
  }
  // Set before instantiating, so the point makes one attempt only, even if the template fails.
  _spawned = true;
  const pb::Prefab& pick =
      _plan == ChestSpawnPlan::SpawnRewardedChest ? _rewardedChestTemplate : _basicChestTemplate;
  pb::Transform& t = GetTransform();
  pb::GameObject* object = pb::Engine::Current().Instantiate(pick, t.GetPosition(), t.GetRotation());
  if (auto* chest = object ? object->GetComponent<Chest>() : nullptr)
    chest->SetDrop(_spawnOnSectionClear);
  else
    pb::Log::Error("The chest spawn point \"" + GetGameObject().GetName() + "\" has no chest template \"" +
                   pick.Path + "\".");
  GetGameObject().Destroy();
}

}  // namespace planetbot
