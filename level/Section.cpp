/*
 * Carries one stretch of the level from loading to all-clear: placed enemies, arena and boss
 * waves, pressure plates and the points that link sections and guide the camera. The hub is
 * `_enemies`, the ids of living enemies, which spawning fills and `OnEnemyDestroyed` empties.
 * After `Activate`, `Update` releases the waves that are due, while waves bound to a plate go out
 * from the plate's event. `OnSectionClear` is raised when `IsClear` holds after an enemy's removal
 * or after the plates are switched off.
 */
#include "level/Section.h"

#include <algorithm>
#include <cmath>

#include "level/ArenaWave.h"
#include "level/BossWave.h"
#include "level/ChestSpawnPoint.h"
#include "level/EnemySpawnPoint.h"
#include "level/ISectionEnemy.h"
#include "level/LevelMarkers.h"
#include "level/Plate.h"
#include "level/StaticBatch.h"
#include "level/Teleport.h"
#include "level/Valve.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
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

// Both lists are rebuilt from nothing, so calling this from `OnEnable` and again from `CheckWaves`
// adds no duplicates.
void Section::GatherWaves() {
  _arenaWaves.clear();
  for (auto* w : GetGameObject().GetComponents<ArenaWave>()) _arenaWaves.emplace_back(w);
  _bossWaves.clear();
  for (auto* w : GetGameObject().GetComponents<BossWave>()) _bossWaves.emplace_back(w);
}

void Section::OnEnable() {
  GatherWaves();
  _onPlayerSpawned = Player::OnPlayerSpawned.Subscribe([this](Player& p) { _player = &p.GetGameObject(); });
  // This event and the next are static and arrive from other sections too; the handlers sort out
  // what belongs here.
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

void Section::Update() {
  if (!_activated) return;
  ReleaseArenaWaves();
  ReleaseBossWaves();
}

void Section::Track(const std::vector<pb::InstanceId>& ids) {
  _enemies.insert(_enemies.end(), ids.begin(), ids.end());
}

void Section::LogRelease(const ArenaWave& wave) const {
  // Waves are numbered from 1 in the log; 0 would mean a wave that is not in this section's list.
  int index = 0;
  for (size_t i = 0; i < _arenaWaves.size(); ++i)
    if (_arenaWaves[i].Is(&wave)) index = static_cast<int>(i) + 1;
  pb::Log::Info("Wave " + std::to_string(index) + "/" + std::to_string(TotalArenaWaves()) + " released in " +
                GetGameObject().GetName());
}

// Releases at most one wave, or one part of a wave, per call. The robot must first reach the z of
// the start marker; without a marker it is enough that a robot has spawned. After that the spawn
// style decides when the next release is due.
void Section::ReleaseArenaWaves() {
  if (!_startPointPassed) {
    auto* player = _player.Get();
    if (!player) return;
    if (auto* start = _waveStart.Get())
      if (player->GetTransform().GetPosition().z < start->GetTransform().GetPosition().z) return;
    // Latched, so walking back behind the marker does not hold up later waves.
    _startPointPassed = true;
  }
  SpawnStyle style = GetSpawnStyle();
  if (style == SpawnStyle::PressurePlates) return;
  bool due = false;
  switch (style) {
    case SpawnStyle::TimedWaves:
      due = !SimpleTimer::Running(_spawnTimer);
      break;
    case SpawnStyle::ClearFirst:
      due = _enemies.empty();
      break;
    case SpawnStyle::Continuous:
      // With a minimum of 3, two living enemies make a release due and three do not.
      due = static_cast<int>(_enemies.size()) < _minEnemies;
      break;
    case SpawnStyle::PressurePlates:
      break;
  }
  if (!due) return;
  // A minimum of live enemies releases one entry's worth at a time; otherwise whole waves.
  int amount = _minEnemies > 0 ? 1 : ArenaWave::Unlimited;
  for (auto& h : _arenaWaves) {
    auto* wave = h.Get();
    if (!wave || wave->Spawned()) continue;
    if (wave->ReadyToSpawn(amount)) {
      // Read before `Spawn`, which may advance the index; a wave released in parts is logged with
      // its first part.
      bool fresh = wave->SpawnIndex() == 0;
      Track(wave->Spawn(amount));
      if (fresh) LogRelease(*wave);
      if (style == SpawnStyle::TimedWaves && _arenaWaves.size() >= 2)
        if (auto* second = _arenaWaves[1].Get())
          _spawnTimer = SimpleTimer::CreateFromSeconds(static_cast<float>(second->SecondsToSpawn()));
      return;
    }
    // A wave that is not ready holds back those behind it, which keeps the list order.
    // `Continuous` alone goes on to look for a later wave that can fill the gap.
    if (style != SpawnStyle::Continuous) return;
  }
}

// Unlike arena waves, several boss waves can go in one call, whatever enemies are still alive.
// Without a marker layer or a boss health reading nothing is released.
void Section::ReleaseBossWaves() {
  auto* markers = LevelMarkers::Current();
  if (!markers) return;
  float health = 0;
  if (!markers->GetBossHealthPercent(health)) return;
  for (auto& h : _bossWaves) {
    auto* wave = h.Get();
    if (!wave || wave->Spawned() || !wave->ReadyToSpawn(health)) continue;
    Track(wave->Spawn());
  }
}

pb::Vector3 Section::PrevSectionLink() const {
  auto* link = _prevSectionLink.Get();
  // A missing link reads as the world origin, so callers get a usable point but can't tell the two
  // apart.
  return link ? link->GetTransform().GetPosition() : pb::Vec3::Zero;
}

pb::Vector3 Section::NextSectionLink() const {
  auto* link = _nextSectionLink.Get();
  return link ? link->GetTransform().GetPosition() : pb::Vec3::Zero;
}

void Section::Link(const Section& prevSection) {
  // The entry link's world position serves as its offset from the section, which holds while the
  // section stands at the origin, so link it before moving it. With the previous exit at z 40 and
  // this entry at z -10 the section goes to z 50, and its entry lands on 40.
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
  // Counts list entries, not living plates, so the spawn style stays the same if a plate is
  // destroyed.
  return !_plates.empty();
}

// Returns false when there are no spawn points at all. The container marks the work as done: a
// repeated call returns true and spawns nothing more.
bool Section::SpawnEnemies(const std::string& containerName) {
  auto* points = _spawnPoints.Get();
  if (!points || points->ChildCount() == 0) return false;
  if (_enemiesContainer) return true;
  // The container is a root object so that enemies keep their place when sections move.
  auto* container = pb::Engine::Current().CreateGameObject(containerName);
  _enemiesContainer = container;
  // Collected first, so the walk over the children is over before any `SpawnEnemy` runs.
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
    // Activating an enemy may change the container's children, so the loop runs over handles taken
    // beforehand and skips those that have died.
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
  // Ids from other sections are not found and end here, so a foreign enemy's death can't raise
  // this section's clear event.
  auto it = std::find(_enemies.begin(), _enemies.end(), enemyObject);
  if (it == _enemies.end()) return;
  _enemies.erase(it);
  if (IsClear()) OnSectionClear.Raise(*this);
}

// Releases the first wave bound to the plate, then checks whether all plates are on together. This
// runs on each activation, so a plate that drained and was filled again releases its wave anew.
void Section::OnPlateActivated(Plate& plate) {
  bool ours =
      std::any_of(_plates.begin(), _plates.end(), [&](const pb::Handle<Plate>& h) { return h.Is(&plate); });
  if (!ours) return;
  for (auto& h : _arenaWaves) {
    auto* wave = h.Get();
    if (!wave || !wave->GetPlate() || wave->GetPlate() != &plate) continue;
    wave->Reset();
    Track(wave->Spawn(ArenaWave::Unlimited));
    LogRelease(*wave);
    break;
  }
  // A drained plate reads as not activated, so the plates must be on at the same moment; then they
  // are switched off and can't drain any more.
  for (auto* p : Plates())
    if (!p->Activated()) return;
  for (auto* p : Plates()) p->SwitchOff();
  // Enemies of the wave just released are already in `_enemies`, so the section usually clears
  // later, when the last of them is destroyed.
  if (IsClear()) OnSectionClear.Raise(*this);
}

bool Section::IsClear() const {
  return _activated && _enemies.empty() && WavesComplete() && PlatesComplete();
}

// With plates the arena waves are not counted, since `PlatesComplete` stands for them in
// `IsClear`; boss waves count in either case. Lost waves pass as spawned, and an empty list passes
// too.
bool Section::WavesComplete() const {
  bool arena = HasPressurePlates() || std::all_of(_arenaWaves.begin(), _arenaWaves.end(), [](const auto& h) {
                 auto* w = h.Get();
                 return !w || w->Spawned();
               });
  return arena && std::all_of(_bossWaves.begin(), _bossWaves.end(), [](const auto& h) {
           auto* w = h.Get();
           return !w || w->Spawned();
         });
}

int Section::SpawnedArenaWaves() const {
  return static_cast<int>(std::count_if(_arenaWaves.begin(), _arenaWaves.end(), [](const auto& h) {
    auto* w = h.Get();
    return w && w->Spawned();
  }));
}

std::vector<ISpawnChest*> Section::GetChestSpawnPoints() {
  std::vector<ISpawnChest*> out;
  auto* points = _spawnPoints.Get();
  if (!points) return out;
  for (auto& child : points->GetChildren())
    if (auto* chest = child->GetComponent<ChestSpawnPoint>()) {
      chest->SetSection(this);
      out.push_back(chest);
    }
  return out;
}

bool Section::PlatesComplete() const {
  if (_plates.empty()) return true;
  for (auto& h : _plates) {
    auto* p = h.Get();
    // A destroyed plate does not block completion.
    if (p && !p->Activated()) return false;
  }
  return true;
}

// Gives -1 when no countdown runs, so 0 can still mean less than half a second left. In the
// default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
int Section::SecondsToSpawn() const {
  if (!SimpleTimer::Running(_spawnTimer)) return -1;
  return static_cast<int>(std::nearbyint(_spawnTimer->RemainingTime()));
}

// Logs warnings about the content and changes nothing but the gathered wave lists. `file` serves
// as a name in the messages.
void Section::CheckWaves(const std::string& file) {
  GatherWaves();
  if (!_arenaWaves.empty() && HasValve())
    pb::Log::Warning(
        "Section scene \"" + file +
        "\" has arena waves and its own valve; the all-clear ignores it, so its waves can be skipped.");
  // A release takes a whole wave at once unless a minimum of live enemies is kept; a boss
  // wave always goes at once.
  auto check = [&](const std::vector<WaveSpawn>& spawns, const std::string& what) {
    std::vector<const Teleport*> seen;
    for (auto& entry : spawns) {
      // An entry with no lift, or with one that is not a teleport, casts to null and is not
      // compared.
      auto* teleport = dynamic_cast<const Teleport*>(entry.Lift.Get());
      if (!teleport) continue;
      if (std::find(seen.begin(), seen.end(), teleport) != seen.end()) {
        pb::Log::Warning("Section scene \"" + file + "\": " + what + " has two entries on the teleport \"" +
                         teleport->GetGameObject().GetName() + "\"; the second spawns nothing.");
        // One warning per wave is enough; further repeats in it are not listed.
        return;
      }
      seen.push_back(teleport);
    }
  };
  // Plates release whole waves even when a minimum is set, so their waves are checked too.
  if (_minEnemies <= 0 || HasPressurePlates())
    for (size_t i = 0; i < _arenaWaves.size(); ++i)
      if (auto* w = _arenaWaves[i].Get()) check(w->Spawns(), "arena wave " + std::to_string(i + 1));
  for (size_t i = 0; i < _bossWaves.size(); ++i)
    if (auto* w = _bossWaves[i].Get()) check(w->Spawns(), "boss wave " + std::to_string(i + 1));
}

// The order of the tests is the precedence: plates beat the timer, and the timer beats the
// minimum. A minimum set beside the timer still matters, because `ReleaseArenaWaves` then hands
// out one entry's worth per release.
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

// Picks the half of the section the robot is in, split at the guide. With links at z 0 and 50 and
// the guide at 20, a robot at z 25 gets 20 to 50, and one at exactly 20 gets 0 to 20.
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
  // Without an override `bounds` is set to 0 and the result is false; `PlayerTracker` then uses
  // its own width.
  bounds = _overrideCameraBounds ? _cameraBounds : 0;
  return _overrideCameraBounds;
}

}  // namespace planetbot
