/*
 * Drives one level from the robot's creation to victory or defeat. OnLevelLoaded creates the
 * robot, Play spawns the enemies and plans the chests, and Ready, run at once up to level 0 or
 * after the intro above it, wakes sections and opens valves. After that, valve and section events
 * open up the level step by step, while Update compares the robot's section with remembered flags
 * and reports the changes. The _won and _lost flags exclude each other, so a level is decided
 * once.
 */
#include "level/Gameplay.h"

#include "backend/analytics/PlayerAnalytics.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/time/SceneName.h"
#include "level/ChestPlan.h"
#include "level/ISectionEnemy.h"
#include "level/LevelLoader.h"
#include "level/RespawnPoint.h"
#include "level/Section.h"
#include "level/Valve.h"
#include "level/Workbench.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Gameplay);

void Gameplay::Describe(pb::Fields<Gameplay>& f) {
  f.Field("PlayerTemplate", &Gameplay::_playerTemplate)
      .Field("RespawnDelay", &Gameplay::_respawnDelay)
      .Field("OnLoad", &Gameplay::OnLoad)
      .Field("OnIntro", &Gameplay::OnIntro)
      .Field("OnReady", &Gameplay::OnReady)
      .Field("OnObstacleEnter", &Gameplay::OnObstacleEnter)
      .Field("OnObstacleExit", &Gameplay::OnObstacleExit)
      .Field("OnArenaEnter", &Gameplay::OnArenaEnter)
      .Field("OnArenaExit", &Gameplay::OnArenaExit)
      .Field("OnPlatesEnter", &Gameplay::OnPlatesEnter)
      .Field("OnPlatesExit", &Gameplay::OnPlatesExit)
      .Field("OnRespawnStart", &Gameplay::OnRespawnStart)
      .Field("OnRespawnFinish", &Gameplay::OnRespawnFinish)
      .Field("OnOver", &Gameplay::OnOver)
      .Field("OnWin", &Gameplay::OnWin)
      .Field("OnLose", &Gameplay::OnLose)
      .Field("OnReturnToMainMenu", &Gameplay::OnReturnToMainMenu);
  f.Method("OnLevelLoaded", &Gameplay::OnLevelLoaded)
      .Method("Play", &Gameplay::Play)
      .Method("OnIntroFinished", &Gameplay::OnIntroFinished)
      .Method("ReturnToMainMenu", &Gameplay::ReturnToMainMenu)
      .Method("OnWorkbenchUsed", &Gameplay::OnWorkbenchUsed);
}

void Gameplay::Awake() {
  _instance = this;
  RegisterAsCurrentLevel();
}

void Gameplay::OnEnable() {
  // The lambdas capture `this`, so the subscriptions last only while the component is enabled;
  // OnDisable drops them all.
  _onValvePassed = Valve::OnValvePassed.Subscribe([this](Valve& v) { OnValvePassed(v); });
  _onPlayerDead = Player::OnPlayerDead.Subscribe([this](Player& p) { OnPlayerDead(p); });
  _onSectionClear = Section::OnSectionClear.Subscribe([this](Section& s) { OnSectionClear(s); });
  _onEnemyDestroyed =
      ISectionEnemy::OnEnemyDestroyed.Subscribe([this](pb::GameObject&) { OnEnemyDestroyed(); });
  _onWorkbenchUsed = Workbench::OnWorkbenchUsed.Subscribe([this] { OnWorkbenchUsed(); });
}

void Gameplay::OnDisable() {
  _onValvePassed.Reset();
  _onPlayerDead.Reset();
  _onSectionClear.Reset();
  _onEnemyDestroyed.Reset();
  _onWorkbenchUsed.Reset();
  // The lose sequence stops with this component; the slow motion must not outlive it.
  RestoreTimeScale();
}

void Gameplay::OnDestroy() {
  RestoreTimeScale();
  // Another controller may have taken the instance in its own Awake, so only the current holder
  // clears it.
  if (_instance.Is(this)) _instance.Reset();
  UnregisterAsCurrentLevel();
}

void Gameplay::RestoreTimeScale() {
  // Undoes only a slowdown that LoseSequence set. A time scale chosen elsewhere stays as it is,
  // and a repeated call, as from OnDisable and then OnDestroy, does nothing.
  if (!_slowMotion) return;
  _slowMotion = false;
  pb::Time::SetTimeScale(1);
}

void Gameplay::OnLevelLoaded() {
  if (_player) throw pb::InvalidOperationError("Cannot create the player as it has already been created.");
  if (!_playerTemplate.IsSet()) {
    pb::Log::Error("The level controller has no player template; the level cannot start.");
    return;
  }
  auto* player = pb::Engine::Current().Instantiate(_playerTemplate, pb::Vec3::Zero, pb::Quat::Identity);
  if (!player) {
    pb::Log::Error("The player template \"" + _playerTemplate.Path + "\" could not be created.");
    return;
  }
  player->SetName("Player");
  // Stored before OnLoad is invoked, so its listeners can already read PlayerObject(). Until then
  // Update returns at once.
  _player = player;
  OnLoad.Invoke();
}

void Gameplay::Play() {
  // _playing alone is not enough here: Win and OnPlayerDead set it back to false, and a decided
  // level must not start again.
  if (_playing || _won || _lost) return;
  _playing = true;
  int level = PlayerLoadout::Instance().Level;
  pb::Log::Info("Level " + std::to_string(level) + " play started.");
  if (auto* loader = LevelLoader::Instance()) {
    // The number moves on only when SpawnEnemies returns true. If the first section returns false
    // and the second true, both are asked for "Enemies1" and the third for "Enemies2".
    int n = 1;
    for (Section* section : loader->Sections())
      if (section->SpawnEnemies("Enemies" + std::to_string(n))) ++n;
    PlanChests(loader->Sections(), loader->NeedsRewardedChest());
  }
  PlayerAnalytics::Instance().LevelStarted(level);
  // Up to level 0 Ready runs right here, so OnGameReady is raised before OnGameStart. On higher
  // levels Ready waits for OnIntroFinished.
  if (level <= 0) {
    Ready();
  } else {
    pb::Log::Info("Level " + std::to_string(level) + " intro started.");
    OnIntro.Invoke();
  }
  OnGameStart.Raise();
}

void Gameplay::OnIntroFinished() {
  Ready();
}

void Gameplay::Ready() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Intro_Ready();
  // Sections are woken and valves opened before OnReady and OnGameReady, so listeners of both find
  // the level already in play.
  ActivateSections();
  OpenValves();
  pb::Log::Info("Level " + std::to_string(PlayerLoadout::Instance().Level) + " ready.");
  OnReady.Invoke();
  OnGameReady.Raise();
}

void Gameplay::ActivateSections() {
  auto* loader = LevelLoader::Instance();
  if (!loader) return;
  // Stops at the first section whose valve has not been passed, and that section is not activated
  // either. If the third section holds such a valve, only the first two are woken. Sections woken
  // earlier get Activate again on each call.
  for (Section* section : loader->Sections()) {
    Valve* valve = section->GetValve();
    if (valve && !valve->Passed()) break;
    section->Activate();
  }
}

void Gameplay::OpenValves() {
  auto* loader = LevelLoader::Instance();
  if (!loader) return;
  // A section with a valve has it opened and is not tested for being clear; the first section
  // without a valve that is not clear ends the walk. In the order clear, valve, not clear, valve,
  // only the first valve opens.
  for (Section* section : loader->Sections()) {
    if (Valve* valve = section->GetValve()) {
      valve->Open();
      continue;
    }
    if (!section->IsClear()) return;
  }
  // Reached only when no section without a valve is left uncleared. Update needs this flag for a
  // win, so reaching the end marker early is not enough.
  _allClear = true;
}

void Gameplay::OnValvePassed(Valve& /*valve*/) {
  ActivateSections();
  OpenValves();
  // Only the first valve decides the workbench report: it is sent if the workbench has not been
  // used by then, and never for level 0.
  if (_firstValvePassed) return;
  _firstValvePassed = true;
  int level = PlayerLoadout::Instance().Level;
  if (level > 0 && !_workbenchUsed) PlayerAnalytics::Instance().WorkbenchPassed(level);
}

void Gameplay::OnSectionClear(Section& /*section*/) {
  OpenValves();
}

void Gameplay::OnWorkbenchUsed() {
  _workbenchUsed = true;
}

void Gameplay::OnEnemyDestroyed() {
  PlayerLoot::Instance().KillEnemy();
}

void Gameplay::Update() {
  auto* player = _player.Get();
  if (!player || _won) return;
  auto* loader = LevelLoader::Instance();
  Section* section = nullptr;
  // When no section is found for the robot's position, all flags keep their last values, so no
  // exit event is raised.
  if (!loader || !loader->WorldToSection(player->GetTransform().GetPosition(), section)) return;

  bool obstacle = section->PlayType() == SectionPlayType::Obstacle;
  // Events follow changes only: moving from one obstacle section straight into another raises
  // nothing, and neither does starting in a section of another type.
  if (obstacle != _obstacleSection) {
    _obstacleSection = obstacle;
    if (obstacle) {
      OnObstacleEnter.Invoke();
      OnPlayerObstacleEnter.Raise();
    } else {
      OnObstacleExit.Invoke();
      OnPlayerObstacleExit.Raise();
    }
  }

  UpdateArena(*section);

  bool plates = !section->Plates().empty();
  if (plates != _platesSection) {
    _platesSection = plates;
    if (plates)
      OnPlatesEnter.Invoke(*section);
    else
      OnPlatesExit.Invoke(*section);
  }

  // A dead robot that drifts past the end marker must not win the lost level.
  if (!_lost && section->GameEndReached() && _allClear) Win();
}

void Gameplay::UpdateArena(Section& section) {
  // The arena display needs a first spawned wave and ends when the section is clear or the robot
  // is in a section that fails this test. The figures are refreshed each frame, and they are set
  // before OnArenaEnter and reset before OnArenaExit, so listeners read values that fit the event.
  bool valid = section.DisplayArenaUI() && !section.IsClear() && section.SpawnedArenaWaves() >= 1;
  if (valid) {
    _totalArenaWaves = section.TotalArenaWaves();
    _spawnedArenaWaves = section.SpawnedArenaWaves();
    _secondsToSpawn = section.SecondsToSpawn();
    if (!_arenaSection) {
      _arenaSection = true;
      OnArenaEnter.Invoke();
    }
  } else if (_arenaSection) {
    _arenaSection = false;
    _totalArenaWaves = 0;
    _spawnedArenaWaves = 0;
    _secondsToSpawn = -1;
    OnArenaExit.Invoke();
  }
}

void Gameplay::Win() {
  _playing = false;
  // Set before any event goes out, so a robot death caused by a listener finds the level decided
  // and is ignored by OnPlayerDead.
  _won = true;
  int level = PlayerLoadout::Instance().Level;
  pb::Log::Info("Level " + std::to_string(level) + " won.");
  const PlayerLoot& loot = PlayerLoot::Instance();
  int materials = 0;
  // Adds up quantities, not kinds: 2 of one material and 3 of another are logged as 5.
  for (const auto& m : loot.CollectedMaterials()) materials += m.Quantity;
  pb::Log::Info(pb::Format::Pattern("Run loot: {0} coins, {1} tech parts, {2} power cores, {3} materials",
                                    loot.CollectedCoins(), loot.CollectedParts(), loot.CollectedPowerCores(),
                                    materials));
  OnGameOver.Raise();
  OnOver.Invoke();
  PlayerAnalytics::Instance().LevelCompleted(level);
  OnWin.Invoke();
}

void Gameplay::OnPlayerDead(Player& player) {
  // After a win the run is decided; a later death (a trap still running) changes nothing,
  // and a second death report must not start a second lose sequence.
  if (_won || _lost) return;
  _lost = true;
  int level = PlayerLoadout::Instance().Level;
  pb::Log::Info("Level " + std::to_string(level) + " lost.");
  // A death by an obstacle skips the slow motion, and OnLose then needs no wait.
  StartCoroutine(LoseSequence(player.LastDamageSource() != PlayerDamageSource::Obstacle));
  OnGameOver.Raise();
  OnOver.Invoke();
  PlayerAnalytics::Instance().LevelLost(level);
  _playing = false;
}

pb::StepList Gameplay::LoseSequence(bool slowMotion) {
  if (slowMotion) {
    _slowMotion = true;
    pb::Time::SetTimeScale(0.5f);
    // The wait runs on game time, so at a scale of 0.5 this one second lasts about two real
    // seconds.
    co_await pb::WaitForSeconds(1);
    RestoreTimeScale();
  }
  OnLose.Invoke();
}

bool Gameplay::Respawn() {
  // False tells the caller that no respawn will happen, so it has to deal with the catch itself.
  if (!_lastRespawnPoint) return false;
  // One respawn at a time: a second catch while the robot is being moved back is the same
  // respawn, not a new one (it would move the robot twice and count twice).
  if (_respawning) return true;
  StartCoroutine(RespawnSequence());
  PlayerAnalytics::Instance().Respawn(PlayerLoadout::Instance().Level);
  return true;
}

std::optional<PlanetName> Gameplay::CurrentPlanet() const {
  auto* loader = LevelLoader::Instance();
  if (!loader) return std::nullopt;
  return loader->CurrentPlanet();
}

pb::StepList Gameplay::RespawnSequence() {
  _respawning = true;
  OnRespawnStart.Invoke();
  co_await pb::WaitForSeconds(_respawnDelay);
  // Both handles are read only after the wait, as either object may be gone by then. In that case
  // the move is skipped, but the events still follow and _respawning is cleared.
  auto* player = _player.Get();
  auto* point = _lastRespawnPoint.Get();
  if (player && point) point->Respawn(player->GetTransform());
  OnPlayerRespawn.Raise();
  // With the default delay of 1, the robot is moved after 1 s and OnRespawnFinish comes after 2 s.
  co_await pb::WaitForSeconds(_respawnDelay);
  _respawning = false;
  OnRespawnFinish.Invoke();
}

RespawnPoint* Gameplay::LastRespawnPoint() const {
  return _lastRespawnPoint.Get();
}

void Gameplay::TrackRespawnPoint(RespawnPoint& point) {
  // The latest point wins, even one tracked during the first wait of a running respawn, because
  // RespawnSequence reads it after that wait.
  _lastRespawnPoint = &point;
}

void Gameplay::ReturnToMainMenu() {
  OnReturnToMainMenu.Invoke();
  pb::Engine::Current().Scenes().LoadScene(SceneName::Loader);
}

}  // namespace planetbot
