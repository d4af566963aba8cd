#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "player/PlayerLevel.h"

namespace planetbot {

class Player;
class RespawnPoint;
class Section;
class Valve;

/// The level controller: creates the robot in the assembled level, starts play, makes the
/// level ready, follows the robot from section to section, and decides victory, defeat and
/// respawns. It is the robot's `PlayerLevel`: `OnPlayerRespawn`, `OnPlayerObstacleEnter`,
/// `OnPlayerObstacleExit` and `OnGameOver` come from there.
class Gameplay : public PlayerLevel {
 public:
  static Gameplay* Instance() { return _instance.Get(); }

  static inline pb::Event<> OnGameStart;
  static inline pb::Event<> OnGameReady;

  // Listeners assigned in the Game scene.
  pb::EventList<> OnLoad;
  pb::EventList<> OnIntro;
  pb::EventList<> OnReady;
  pb::EventList<> OnObstacleEnter;
  pb::EventList<> OnObstacleExit;
  pb::EventList<> OnArenaEnter;
  pb::EventList<> OnArenaExit;
  pb::EventList<Section&> OnPlatesEnter;
  pb::EventList<Section&> OnPlatesExit;
  pb::EventList<> OnRespawnStart;
  pb::EventList<> OnRespawnFinish;
  pb::EventList<> OnOver;
  pb::EventList<> OnWin;
  pb::EventList<> OnLose;
  pb::EventList<> OnReturnToMainMenu;

  bool Playing() const { return _playing; }
  int TotalArenaWaves() const { return _totalArenaWaves; }
  int SpawnedArenaWaves() const { return _spawnedArenaWaves; }
  int SecondsToSpawn() const { return _secondsToSpawn; }
  /// The created robot, or null.
  pb::GameObject* PlayerObject() const { return _player.Get(); }
  bool Won() const { return _won; }
  bool Lost() const { return _lost; }
  bool AllClear() const { return _allClear; }

  /// Listener of the level loader's level-loaded event: creates the robot.
  void OnLevelLoaded();
  void Play();
  void OnIntroFinished();
  /// Starts the respawn sequence; false when no respawn point has been reached yet.
  bool Respawn() override;
  /// The level loader's planet; none without a loader.
  std::optional<PlanetName> CurrentPlanet() const override;
  void TrackRespawnPoint(RespawnPoint& point);
  /// The point the next respawn uses, or null.
  RespawnPoint* LastRespawnPoint() const;
  void ReturnToMainMenu();

  void OnValvePassed(Valve& valve);
  void OnPlayerDead(Player& player);
  void OnSectionClear(Section& section);
  void OnWorkbenchUsed();
  /// Counts a kill of any enemy of the level.
  void OnEnemyDestroyed();

  static void Describe(pb::Fields<Gameplay>& f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Ready();
  void ActivateSections();
  void OpenValves();
  void Win();
  void UpdateArena(Section& section);
  pb::StepList LoseSequence(bool slowMotion);
  pb::StepList RespawnSequence();
  void RestoreTimeScale();

  static inline pb::Handle<Gameplay> _instance;

  pb::Prefab _playerTemplate;
  float _respawnDelay = 1;  ///< seconds of game time, >= 0; each of the two respawn waits

  bool _playing = false;
  int _totalArenaWaves = 0;
  int _spawnedArenaWaves = 0;
  int _secondsToSpawn = -1;
  pb::Handle<pb::GameObject> _player;
  pb::Handle<RespawnPoint> _lastRespawnPoint;
  bool _allClear = false;
  bool _won = false;
  bool _lost = false;
  bool _obstacleSection = false;
  bool _arenaSection = false;
  bool _platesSection = false;
  bool _workbenchUsed = false;
  bool _firstValvePassed = false;
  bool _respawning = false;
  bool _slowMotion = false;

  pb::Subscription _onValvePassed;
  pb::Subscription _onPlayerDead;
  pb::Subscription _onSectionClear;
  pb::Subscription _onEnemyDestroyed;
  pb::Subscription _onWorkbenchUsed;
};

}  // namespace planetbot
