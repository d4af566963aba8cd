#include "level/Section.h"

#include <algorithm>
#include <cmath>

#include "level/EnemySpawnPoint.h"
#include "level/ISectionEnemy.h"
#include "level/Plate.h"
#include "level/StaticBatch.h"
#include "level/Valve.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Section);

void Section::Describe(pb::Fields<Section>& f) {
  f.Field("PlayType", &Section::_playType)
      .Field("StaticBatch", &Section::_staticBatch)
      .Field("PrevSectionLink", &Section::_prevSectionLink)
      .Field("NextSectionLink", &Section::_nextSectionLink)
      .Field("CameraGuide", &Section::_cameraGuide)
      .Field("OverrideCameraBounds", &Section::_overrideCameraBounds)
      .Field("CameraBounds", &Section::_cameraBounds)
      .Field("SpawnPoints", &Section::_spawnPoints)
      .Field("Valve", &Section::_valve)
      .Field("GameEnd", &Section::_gameEnd)
      .Field("OnSectionActivated", &Section::OnSectionActivated)
      .Field("WaveStart", &Section::_waveStart)
      .Field("MinEnemies", &Section::_minEnemies)
      .Field("TimedSpawning", &Section::_timedSpawning)
      .Field("DisplayArenaUI", &Section::_displayArenaUI)
      .Field("Plates", &Section::_plates);
  f.Method("Activate", &Section::Activate);
}

void Section::OnEnable() {
  _onPlayerSpawned = Player::OnPlayerSpawned.Subscribe([this](Player& p) { _player = &p.GetGameObject(); });
  _onPlateActivated = Plate::OnActivate.Subscribe([this](Plate& p) { OnPlateActivated(p); });
  _onEnemyDestroyed = ISectionEnemy::OnEnemyDestroyed.Subscribe(
      [this](pb::GameObject& e) { OnEnemyDestroyed(e.GetInstanceID()); });
}

void Section::OnDisable() {
  _onPlayerSpawned.Reset();
  _onPlateActivated.Reset();
  _onEnemyDestroyed.Reset();
}

void Section::Start() {
  OnSectionLoaded.Raise(*this);
}

pb::Vector3 Section::PrevSectionLink() const {
  auto* link = _prevSectionLink.Get();
  return link ? link->GetTransform().GetPosition() : pb::Vec3::Zero;
}

pb::Vector3 Section::NextSectionLink() const {
  auto* link = _nextSectionLink.Get();
  return link ? link->GetTransform().GetPosition() : pb::Vec3::Zero;
}

void Section::Link(const Section& prevSection) {
  pb::Vector3 target = prevSection.NextSectionLink() - PrevSectionLink();
  GetTransform().SetPosition(target);
}

void Section::SpawnCovers() {
  if (auto* batch = _staticBatch.Get()) batch->Combine();
}

std::vector<Plate*> Section::Plates() const {
  std::vector<Plate*> out;
  for (auto& h : _plates)
    if (auto* p = h.Get()) out.push_back(p);
  return out;
}

bool Section::HasPressurePlates() const {
  return !_plates.empty();
}

bool Section::SpawnEnemies(const std::string& containerName) {
  auto* points = _spawnPoints.Get();
  if (!points || points->ChildCount() == 0) return false;
  if (_enemiesContainer) return true;
  // The container is a root object so that enemies keep their place when sections move.
  auto* container = pb::Engine::Current().CreateGameObject(containerName);
  _enemiesContainer = container;
  std::vector<EnemySpawnPoint*> spawns;
  for (auto& child : points->GetChildren())
    if (auto* spawn = child->GetComponent<EnemySpawnPoint>()) spawns.push_back(spawn);
  for (auto* spawn : spawns)
    if (auto* enemy = spawn->SpawnEnemy(container)) _enemies.push_back(enemy->GetInstanceID());
  return true;
}

void Section::Activate() {
  if (_activated) return;
  _activated = true;
  if (auto* container = _enemiesContainer.Get()) {
    std::vector<pb::Handle<pb::GameObject>> children;
    for (auto& child : container->GetChildren()) children.emplace_back(child.get());
    for (auto& h : children)
      if (auto* child = h.Get())
        if (auto* enemy = child->GetComponent<ISectionEnemy>()) enemy->Activate();
  }
  OnSectionActivated.Invoke();
}

void Section::TrackEnemy(pb::InstanceId enemyObject) {
  _enemies.push_back(enemyObject);
}

void Section::OnEnemyDestroyed(pb::InstanceId enemyObject) {
  auto it = std::find(_enemies.begin(), _enemies.end(), enemyObject);
  if (it == _enemies.end()) return;
  _enemies.erase(it);
  if (IsClear()) OnSectionClear.Raise(*this);
}

void Section::OnPlateActivated(Plate& plate) {
  bool ours =
      std::any_of(_plates.begin(), _plates.end(), [&](const pb::Handle<Plate>& h) { return h.Is(&plate); });
  if (!ours) return;
  for (auto* p : Plates())
    if (!p->Activated()) return;
  for (auto* p : Plates()) p->SwitchOff();
  if (IsClear()) OnSectionClear.Raise(*this);
}

bool Section::IsClear() const {
  return _activated && _enemies.empty() && WavesComplete() && PlatesComplete();
}

bool Section::WavesComplete() const {
  return true;
}

bool Section::PlatesComplete() const {
  if (_plates.empty()) return true;
  for (auto& h : _plates) {
    auto* p = h.Get();
    if (p && !p->Activated()) return false;
  }
  return true;
}

int Section::SecondsToSpawn() const {
  if (!SimpleTimer::Running(_spawnTimer)) return -1;
  return static_cast<int>(std::nearbyint(_spawnTimer->RemainingTime()));
}

Section::SpawnStyle Section::GetSpawnStyle() const {
  if (HasPressurePlates()) return SpawnStyle::PressurePlates;
  if (_timedSpawning) return SpawnStyle::TimedWaves;
  if (_minEnemies > 0) return SpawnStyle::Continuous;
  return SpawnStyle::ClearFirst;
}

bool Section::GameEndReached() const {
  auto* end = _gameEnd.Get();
  auto* player = _player.Get();
  return _playType == SectionPlayType::End && end && player &&
         player->GetTransform().GetPosition().z > end->GetTransform().GetPosition().z;
}

void Section::GetCameraGuides(const pb::Vector3& playerPosition, pb::Vector3& prev, pb::Vector3& next) const {
  if (auto* guide = _cameraGuide.Get()) {
    pb::Vector3 g = guide->GetTransform().GetPosition();
    if (playerPosition.z > g.z) {
      prev = g;
      next = NextSectionLink();
    } else {
      prev = PrevSectionLink();
      next = g;
    }
    return;
  }
  prev = PrevSectionLink();
  next = NextSectionLink();
}

bool Section::GetCameraBounds(float& bounds) const {
  bounds = _overrideCameraBounds ? _cameraBounds : 0;
  return _overrideCameraBounds;
}

}  // namespace planetbot
