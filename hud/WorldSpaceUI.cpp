/*
 * Keeps one marker for each activated enemy and, on a timer, turns that list into a primary target
 * and a set of missile targets. Enemy events add to and erase from `_enemyUIs`; a scan sweeps that
 * list, sorts what is left by distance, refills `_missileTargets` and passes the nearest visible
 * enemy to UpdatePrimaryTarget. Targets are held as handles and checked again when read, because
 * an enemy can go between two scans. Scanning needs the robot, so nothing is picked until its
 * spawn event has arrived.
 */
#include "hud/WorldSpaceUI.h"

#include <algorithm>
#include <limits>

#include "backend/run/PlayerLoadout.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyHealth.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "hud/WorkbenchUI.h"
#include "hud/WorldBombUI.h"
#include "hud/WorldChestUI.h"
#include "hud/WorldEnemyUI.h"
#include "hud/WorldJetpackDot.h"
#include "hud/WorldPlateUI.h"
#include "hud/WorldPlayerUI.h"
#include "hud/WorldWorkbenchUI.h"
#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorldSpaceUI);

void WorldSpaceUI::Awake() {
  _instance = this;
  RegisterAsCurrentMarkers();
  // These two layers are the ones that block sight in LineOfSight; objects on other layers,
  // however large, do not hide an enemy.
  _sightMask = pb::LayerMask::GetMask({"Covers", "Ramps"});
}

void WorldSpaceUI::OnDestroy() {
  // Cleared only while it still points here, so destroying an older instance cannot wipe out a
  // newer one that has already registered itself in Awake.
  if (_instance.Is(this)) _instance.Reset();
  UnregisterAsCurrentMarkers();
}

void WorldSpaceUI::OnEnable() {
  // The callbacks capture `this`, so each subscription is kept in a member that OnDisable resets;
  // a listener added here needs its reset there.
  _onGameOver = Gameplay::OnGameOver.Subscribe([this] { OnGameOver(); });
  _onPlayerSpawned = Player::OnPlayerSpawned.Subscribe([this](Player& p) { OnPlayerSpawned(p); });
  _onUpgradeSelected =
      WorkbenchUI::OnUpgradeSelected.Subscribe([this](WorkbenchUpgrade u) { OnUpgradeSelected(u); });
  _onEnemyActivated = Enemy::OnActivated.Subscribe([this](Enemy& e) { OnEnemyActivated(e); });
  _onEnemyDestroyed =
      Enemy::OnDestroyed.Subscribe([this](Enemy& e, const EnemyDamage&) { OnEnemyDestroyed(e); });
}

void WorldSpaceUI::OnDisable() {
  _onGameOver.Reset();
  _onPlayerSpawned.Reset();
  _onUpgradeSelected.Reset();
  _onEnemyActivated.Reset();
  _onEnemyDestroyed.Reset();
}

const PlayerStats& WorldSpaceUI::Stats() const {
  // Static, so the reference returned when no stats were assigned stays valid after the call.
  static const PlayerStats defaults;
  return _stats ? *_stats : defaults;
}

Player* WorldSpaceUI::LivePlayer() const {
  return _player.Get();
}

// ---- targets ----

Enemy* WorldSpaceUI::PrimaryEnemy() const {
  auto* marker = _primaryTargetUI.Get();
  return marker ? marker->Enemy() : nullptr;
}

pb::GameObject* WorldSpaceUI::PrimaryTarget() const {
  auto* enemy = PrimaryEnemy();
  return enemy ? &enemy->GetGameObject() : nullptr;
}

namespace {

Enemy* LiveEnemy(const pb::Handle<Enemy>& handle) {
  // A handle may still resolve while its object is already marked for destruction, so both states
  // count as gone and no missile is given such a target.
  auto* enemy = handle.Get();
  return enemy && !enemy->GetGameObject().IsDestroyRequested() ? enemy : nullptr;
}

}  // namespace

std::vector<Enemy*> WorldSpaceUI::MissileEnemies() const {
  std::vector<Enemy*> targets;
  for (auto& handle : _missileTargets)
    if (auto* enemy = LiveEnemy(handle)) targets.push_back(enemy);
  return targets;
}

bool WorldSpaceUI::HasMissileTargets() const {
  return std::any_of(_missileTargets.begin(), _missileTargets.end(),
                     [](const pb::Handle<Enemy>& h) { return LiveEnemy(h) != nullptr; });
}

std::vector<pb::GameObject*> WorldSpaceUI::MissileTargets() const {
  std::vector<pb::GameObject*> objects;
  for (auto& handle : _missileTargets)
    if (auto* enemy = LiveEnemy(handle)) objects.push_back(&enemy->GetGameObject());
  return objects;
}

void WorldSpaceUI::ForceScan() {
  // Only the robot's weapons call this; before the robot exists there is no one to rank for.
  if (!LivePlayer()) return;
  Scan();
  // The automatic scan then comes a full period after this one: at 5 scans per second, 0.2 seconds
  // later.
  _scanTimer = SimpleTimer::CreateFromSeconds(1 / _scanFrequency);
}

void WorldSpaceUI::Update() {
  // A timer that is not running counts as due, which is how the first scan starts and how
  // OnEnemyDestroyed gets an early one by resetting it.
  if (!LivePlayer() || !SimpleTimer::ExpiredOrNotRunning(_scanTimer)) return;
  Scan();
  _scanTimer = SimpleTimer::CreateFromSeconds(1 / _scanFrequency);
}

void WorldSpaceUI::SweepMarkers() {
  std::erase_if(_enemyUIs, [](const pb::Handle<WorldEnemyUI>& handle) {
    // A marker whose object is gone only leaves the list; one that has merely lost its enemy must
    // also be told to remove itself, or it would stay on screen.
    auto* marker = handle.Get();
    if (!marker) return true;
    if (marker->Enemy()) return false;
    marker->Remove();
    return true;
  });
}

void WorldSpaceUI::Scan() {
  Player* player = LivePlayer();
  if (!player) return;
  // Has to come before the ranking, which uses every marker and its enemy without a null check.
  SweepMarkers();
  const PlayerStats& stats = Stats();
  const pb::Vector3 from = player->GetTransform().GetPosition();

  // 1. Rank by ground distance, computed once; ties keep activation order.
  _ranked.clear();
  for (size_t i = 0; i < _enemyUIs.size(); ++i) {
    WorldEnemyUI* marker = _enemyUIs[i].Get();
    // Holds raw marker pointers, so the entries are good for this scan only; the next scan
    // rebuilds them from the handles.
    _ranked.push_back(
        {Vector3Extensions::GroundDistance(marker->Enemy()->GetTransform().GetPosition(), from), i, marker});
  }
  // std::sort is not stable, so the list index settles equal distances; without it two enemies
  // equally far away could swap places from scan to scan.
  std::sort(_ranked.begin(), _ranked.end(), [](const Ranked& a, const Ranked& b) {
    return a.Distance < b.Distance || (a.Distance == b.Distance && a.Order < b.Order);
  });

  // 2.-3. The primary candidate (nearest in sight within range) and the missile targets
  // (nearest within range, no sight needed).
  _missileTargets.clear();
  int remaining = _missileCount;
  WorldEnemyUI* candidate = nullptr;
  float candidateDistance = 0;
  // The list runs from near to far, so the first match is the nearest. With a missile count of 2
  // and enemies at 4, 6 and 9, all within missile range, those at 4 and 6 become targets and the
  // one at 9 is switched off.
  for (const Ranked& r : _ranked) {
    Enemy* enemy = r.Marker->Enemy();
    // The line cast is the last test, so it runs only for enemies in range and stops once a
    // candidate is found.
    if (!candidate && r.Distance < stats.MinPrimaryRange && LineOfSight(*player, *enemy)) {
      candidate = r.Marker;
      candidateDistance = r.Distance;
    }
    if (remaining > 0 && r.Distance < stats.MissileRange) {
      r.Marker->SetMissileRange(true);
      _missileTargets.push_back(enemy);
      --remaining;
    } else {
      // Also reached by markers that were targets in the previous scan, whose flag would otherwise
      // stay on.
      r.Marker->SetMissileRange(false);
    }
  }

  // 4.
  UpdatePrimaryTarget(candidate, candidateDistance);
}

// Holds on to the current target so that it does not flicker between enemies at similar distances.
// With a MinPrimaryUpdateDistance of 2 and the current target at 10, a candidate at 8 is refused,
// since 8 is not below 8, while one at 7.5 takes over. The caller must have checked that the robot
// exists.
void WorldSpaceUI::UpdatePrimaryTarget(WorldEnemyUI* candidate, float candidateDistance) {
  Player* player = LivePlayer();
  const PlayerStats& stats = Stats();

  // 1. Review the current target: dropped beyond the maximum range or out of sight.
  WorldEnemyUI* current = _primaryTargetUI.Get();
  float currentDistance = std::numeric_limits<float>::max();
  if (current) {
    Enemy* enemy = current->Enemy();
    bool keep = enemy != nullptr;
    if (keep) {
      currentDistance = Vector3Extensions::GroundDistance(enemy->GetTransform().GetPosition(),
                                                          player->GetTransform().GetPosition());
      // A target is taken below MinPrimaryRange but kept up to and including MaxPrimaryRange, so
      // the two limits together decide how far it may drift before it is dropped.
      keep = currentDistance <= stats.MaxPrimaryRange && LineOfSight(*player, *enemy);
    }
    if (!keep) {
      // The marker is switched off before the handle is reset, as nothing later in this method
      // would reach it.
      current->SetPrimaryRange(false);
      _primaryTargetUI.Reset();
      current = nullptr;
    }
  } else {
    _primaryTargetUI.Reset();
  }

  // 2. Without a candidate a surviving target stays, wherever it stands.
  if (!candidate) return;

  // 3. A valid target is replaced only by one clearly nearer (never by itself).
  if (current && !(candidateDistance < currentDistance - stats.MinPrimaryUpdateDistance)) return;

  // 4. Switch.
  if (current) current->SetPrimaryRange(false);
  _primaryTargetUI = candidate;
  candidate->SetPrimaryRange(true);
  pb::Log::Info("Primary target " + candidate->Enemy()->GetGameObject().GetName());
}

bool WorldSpaceUI::LineOfSight(const Player& player, const Enemy& enemy) const {
  // Both ends are raised by the muzzle's world height, not its height above the robot.
  const pb::Transform* muzzle = player.PrimaryMuzzle();
  // Without a muzzle the raise is 0 and the line runs between the two transforms' own positions.
  const pb::Vector3 raise(0, muzzle ? muzzle->GetPosition().y : 0.0f, 0);
  return !pb::Physics::Linecast(player.GetTransform().GetPosition() + raise,
                                enemy.GetTransform().GetPosition() + raise, _sightMask,
                                pb::QueryTriggerInteraction::Ignore);
}

// ---- the fight ----

std::vector<WorldEnemyUI*> WorldSpaceUI::EnemyMarkers() const {
  std::vector<WorldEnemyUI*> markers;
  for (auto& handle : _enemyUIs)
    if (auto* marker = handle.Get(); marker && marker->Enemy()) markers.push_back(marker);
  return markers;
}

bool WorldSpaceUI::IsInCombat() const {
  for (auto& handle : _enemyUIs) {
    auto* marker = handle.Get();
    auto* enemy = marker ? marker->Enemy() : nullptr;
    if (enemy && enemy->IsChasing()) return true;
  }
  return false;
}

int WorldSpaceUI::GetChasingEnemyCount() const {
  int count = 0;
  for (auto& handle : _enemyUIs) {
    auto* marker = handle.Get();
    auto* enemy = marker ? marker->Enemy() : nullptr;
    if (enemy && enemy->IsChasing()) ++count;
  }
  return count;
}

bool WorldSpaceUI::GetBossHealthPercent(float& health) const {
  // Written before the search, so the caller reads 0 when the result is false.
  health = 0;
  bool found = false;
  for (auto& handle : _enemyUIs) {
    auto* marker = handle.Get();
    auto* enemy = marker ? marker->Enemy() : nullptr;
    if (!enemy || enemy->EnemyType() != EnemyType::Boss) continue;
    auto* hp = marker->EnemyHealth();
    // A boss without a health component still counts as found, with a fraction of 0.
    const float fraction = hp ? hp->FractionHP() : 0;
    // With several bosses the healthiest one is reported: fractions of 0.3 and 0.7 give 0.7.
    health = found ? std::max(health, fraction) : fraction;
    found = true;
  }
  return found;
}

bool WorldSpaceUI::FullHealth() const {
  // Without a robot nothing can heal it, so a pickup is never taken.
  auto* player = LivePlayer();
  return !player || player->FullHealth();
}

// ---- markers ----

template <class T>
T& WorldSpaceUI::Spawn(const pb::Prefab& prefab, const char* name) {
  // Callers get a working widget in every case: an unset template, a failed instantiation and a
  // template without the component all end at the bare object below.
  pb::Engine& engine = pb::Engine::Current();
  if (prefab.IsSet()) {
    if (auto* object = engine.Instantiate(prefab, &GetGameObject())) {
      if (auto* widget = object->GetComponent<T>()) return *widget;
      pb::Log::Error("The template \"" + prefab.Path + "\" of " + name + " has no " + name + " component.");
      // The unusable copy already hangs under this object, so it is destroyed before the bare one
      // takes its place.
      pb::Object::Destroy(object);
    }
  }
  // Without a usable template the widget still works, undrawn.
  return *engine.CreateGameObject(name, &GetGameObject())->AddComponent<T>();
}

WorldPlayerUI& WorldSpaceUI::SpawnPlayerHealthBar() {
  // Repeated calls share one bar; a new one is made only when the handle no longer resolves.
  if (auto* bar = _playerUI.Get()) return *bar;
  WorldPlayerUI& bar = Spawn<WorldPlayerUI>(_playerHealthBar, "WorldPlayerUI");
  _playerUI = &bar;
  return bar;
}

WorldJetpackDot& WorldSpaceUI::SpawnJetpackDot() {
  if (auto* dot = _jetpackDot.Get()) return *dot;
  WorldJetpackDot& dot = Spawn<WorldJetpackDot>(_playerJetpackDot, "WorldJetpackDot");
  _jetpackDot = &dot;
  return dot;
}

BombRing& WorldSpaceUI::SpawnBombUI() {
  // Unlike the health bar and the jetpack dot, rings are not remembered, so each call makes
  // another one for its caller.
  return Spawn<WorldBombUI>(_bombUI, "WorldBombUI");
}

ChestRing& WorldSpaceUI::SpawnChestUI() {
  return Spawn<WorldChestUI>(_chestUI, "WorldChestUI");
}

PlateRing& WorldSpaceUI::SpawnPlateUI() {
  return Spawn<WorldPlateUI>(_plateUI, "WorldPlateUI");
}

WorkbenchRing& WorldSpaceUI::SpawnWorkbenchUI() {
  return Spawn<WorldWorkbenchUI>(_workbenchUI, "WorldWorkbenchUI");
}

// ---- listeners ----

void WorldSpaceUI::OnPlayerSpawned(Player& player) {
  _player = &player;
}

void WorldSpaceUI::OnEnemyActivated(Enemy& enemy) {
  const pb::Prefab& prefab = enemy.EnemyType() == EnemyType::Turret ? _enemyHealthBarLarge : _enemyHealthBar;
  WorldEnemyUI& marker = Spawn<WorldEnemyUI>(prefab, "WorldEnemyUI");
  // The enemy is set before the marker is listed, because a sweep removes listed markers that have
  // none.
  marker.SetEnemy(enemy, enemy.GetComponent<EnemyHealth>());
  _enemyUIs.push_back(&marker);
}

void WorldSpaceUI::OnEnemyDestroyed(Enemy& enemy) {
  auto* primary = _primaryTargetUI.Get();
  // Only the handle is reset here; the marker itself is removed just below.
  if (primary && primary->Follows(enemy)) _primaryTargetUI.Reset();
  auto it = std::find_if(_enemyUIs.begin(), _enemyUIs.end(), [&enemy](const pb::Handle<WorldEnemyUI>& h) {
    auto* marker = h.Get();
    return marker && marker->Follows(enemy);
  });
  if (it != _enemyUIs.end()) {
    it->Get()->Remove();
    _enemyUIs.erase(it);
  }
  // Makes the next Update scan at once instead of waiting out the period, so a replacement target
  // is found quickly.
  _scanTimer.reset();
}

void WorldSpaceUI::OnGameOver() {
  _primaryTargetUI.Reset();
  for (auto& handle : _enemyUIs)
    if (auto* marker = handle.Get()) marker->Remove();
  // With the list empty, the next scan also clears the missile targets.
  _enemyUIs.clear();
}

void WorldSpaceUI::OnUpgradeSelected(WorkbenchUpgrade upgrade) {
  if (upgrade != WorkbenchUpgrade::MissileSplit) return;
  // The count is set, not added to, so choosing the upgrade twice gives the same number. The
  // unique effect is read at this moment only.
  _missileCount = PlayerLoadout::Instance().HasUniqueEffect(UniqueEffect::TripleRockets) ? 3 : 2;
}

}  // namespace planetbot
