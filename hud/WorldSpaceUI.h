#pragma once

#include <memory>
#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "hud/WorldJetpackDot.h"
#include "hud/WorldPlayerUI.h"
#include "level/LevelMarkers.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "player/PlayerStats.h"
#include "player/WorkbenchUpgrade.h"

namespace planetbot {

class Enemy;
class Player;
class WorldEnemyUI;

/// The world-space marker layer and the robot's automatic target selector. It makes one marker
/// per activated enemy, the robot's health bar and jetpack dot, and the rings of bombs, chests,
/// plates and the workbench, all under its own object (a world-space canvas). Several times a
/// second it ranks the marked enemies by ground distance to the robot and picks the primary
/// target (nearest in sight within range, held until clearly beaten or out of range or sight)
/// and the missile targets of the next volley. One per Game scene, reached through `Instance`.
class WorldSpaceUI : public LevelMarkers {
 public:
  static WorldSpaceUI* Instance() { return _instance.Get(); }

  // ---- targets ----
  /// The primary target, or none.
  planetbot::Enemy* PrimaryEnemy() const;
  bool HasPrimaryTarget() const override { return PrimaryEnemy() != nullptr; }
  /// The primary target's object, or none.
  pb::GameObject* PrimaryTarget() const override;
  /// The missile targets of the last scan, nearest first, without those gone since.
  std::vector<planetbot::Enemy*> MissileEnemies() const;
  bool HasMissileTargets() const override;
  /// The objects of `MissileEnemies`.
  std::vector<pb::GameObject*> MissileTargets() const override;
  int MissileCount() const { return _missileCount; }
  /// Runs a scan now and restarts the scan period; nothing before the robot spawned.
  void ForceScan() override;

  // ---- the fight ----
  bool IsInCombat() const override;
  int GetChasingEnemyCount() const override;
  bool GetBossHealthPercent(float& health) const override;
  bool FullHealth() const override;
  /// The markers of the live enemies, in activation order.
  std::vector<WorldEnemyUI*> EnemyMarkers() const;

  // ---- markers ----
  WorldPlayerUI& SpawnPlayerHealthBar() override;
  WorldJetpackDot& SpawnJetpackDot() override;
  BombRing& SpawnBombUI() override;
  ChestRing& SpawnChestUI() override;
  PlateRing& SpawnPlateUI() override;
  WorkbenchRing& SpawnWorkbenchUI() override;

  // ---- listeners (subscribed while enabled) ----
  void OnPlayerSpawned(Player& player);
  void OnEnemyActivated(planetbot::Enemy& enemy);
  void OnEnemyDestroyed(planetbot::Enemy& enemy);
  void OnGameOver();
  void OnUpgradeSelected(WorkbenchUpgrade upgrade);

  static void Describe(pb::Fields<WorldSpaceUI>& f) {
    f.Field("_enemyHealthBar", &WorldSpaceUI::_enemyHealthBar)
        .Field("_enemyHealthBarLarge", &WorldSpaceUI::_enemyHealthBarLarge)
        .Field("_playerHealthBar", &WorldSpaceUI::_playerHealthBar)
        .Field("_playerJetpackDot", &WorldSpaceUI::_playerJetpackDot)
        .Field("_workbenchUI", &WorldSpaceUI::_workbenchUI)
        .Field("_chestUI", &WorldSpaceUI::_chestUI)
        .Field("_bombUI", &WorldSpaceUI::_bombUI)
        .Field("_plateUI", &WorldSpaceUI::_plateUI)
        .Field("_stats", &WorldSpaceUI::_stats)
        .Field("_scanFrequency", &WorldSpaceUI::_scanFrequency);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Ranked {
    float Distance;
    size_t Order;  // place in activation order: equal distances keep it
    WorldEnemyUI* Marker;
  };

  const PlayerStats& Stats() const;
  Player* LivePlayer() const;
  void Scan();
  void UpdatePrimaryTarget(WorldEnemyUI* candidate, float candidateDistance);
  bool LineOfSight(const Player& player, const planetbot::Enemy& enemy) const;
  /// Drops the markers whose enemy or object is gone, removing those still there.
  void SweepMarkers();
  template <class T>
  T& Spawn(const pb::Prefab& prefab, const char* name);

  pb::Prefab _enemyHealthBar;       ///< marker of every kind but turrets
  pb::Prefab _enemyHealthBarLarge;  ///< marker of turrets
  pb::Prefab _playerHealthBar;
  pb::Prefab _playerJetpackDot;
  pb::Prefab _workbenchUI;
  pb::Prefab _chestUI;
  pb::Prefab _bombUI;
  pb::Prefab _plateUI;
  std::shared_ptr<const PlayerStats> _stats;
  float _scanFrequency = 5;  ///< scans per second, > 0

  std::vector<pb::Handle<WorldEnemyUI>> _enemyUIs;  // activation order
  std::vector<Ranked> _ranked;                      // reused by every scan
  pb::Handle<WorldEnemyUI> _primaryTargetUI;
  std::vector<pb::Handle<planetbot::Enemy>> _missileTargets;
  pb::Handle<Player> _player;
  pb::Handle<WorldPlayerUI> _playerUI;
  pb::Handle<WorldJetpackDot> _jetpackDot;
  SimpleTimerRef _scanTimer;
  int _missileCount = 1;
  uint32_t _sightMask = 0;
  pb::Subscription _onPlayerSpawned, _onEnemyActivated, _onEnemyDestroyed, _onGameOver, _onUpgradeSelected;

  static inline pb::Handle<WorldSpaceUI> _instance;
};

}  // namespace planetbot
