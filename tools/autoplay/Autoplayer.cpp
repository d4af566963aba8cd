#include "tools/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/profile/PlayerStateManager.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "enemies/ChemistBoss/ChemistBoss.h"
#include "enemies/ChemistBoss/ExplosiveBomb.h"
#include "enemies/ChemistBoss/SmokeBomb.h"
#include "enemies/FlameBoss/FlameBoss.h"
#include "enemies/LaserBoss/LaserWall.h"
#include "enemies/SplashDroid/SplashArea.h"
#include "enemies/TeslaCoilBoss/LightningBolt.h"
#include "enemies/TeslaCoilBoss/LightningStorm.h"
#include "enemies/common/EnemyBomb.h"
#include "enemies/common/MissileBossMissile.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyHealth.h"
#include "foundation/time/SceneName.h"
#include "hud/AttackUI.h"
#include "hud/TutorialUI.h"
#include "hud/WorkbenchUI.h"
#include "level/Chest.h"
#include "level/FirePlatform.h"
#include "level/Gameplay.h"
#include "level/LaserWallTrap.h"
#include "level/LevelLoader.h"
#include "level/Mine.h"
#include "level/PistonSet.h"
#include "level/Plate.h"
#include "level/Propeller.h"
#include "level/Saw.h"
#include "level/Section.h"
#include "level/ShockWall.h"
#include "level/Spikes.h"
#include "platform/canvas/ScriptObjectTargets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptTargets.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Autoplayer);

namespace {

const std::string Stick = "<Gamepad>/leftStick";
const std::string ConeBlast = "<Gamepad>/rightTrigger";
const std::string Missiles = "<Gamepad>/leftTrigger";
const std::string Jetpack = "<Gamepad>/buttonSouth";

constexpr float SightRange = 13;   ///< metres within which an enemy in sight is fought
constexpr float FiringRange = 10;  ///< the robot stops and lets the blaster fire inside this
constexpr float ConeBlastRange = 5;
constexpr float BossKeepAway = 7;
/// Metres from a landing bomb or blast that the robot flees: wider than a boss bomb's blast
/// (3.5 m), so a volley is fled in time.
constexpr float DangerRadius = 5;
/// Metres kept beyond the edge of a cloud that hurts: it reaches the robot's body, not its centre.
constexpr float SmokeMargin = 1.0f;
constexpr float StrikeMargin = 1.5f;    ///< metres kept beyond the reach of a boss's strike
constexpr float BodyRadius = 0.5f;      ///< half the robot's width
constexpr float ExitSeconds = 0.5f;     ///< a way out of smoke or a blast is kept this long once out
constexpr float MaxFleeSeconds = 1.2f;  ///< of fleeing other dangers in a row, then
constexpr float StandSeconds = 1.5f;    ///< of fighting whatever comes down
/// A laser wall's lane: half its width (2.5 m) and the robot's radius, with room to spare.
constexpr float WallLane = 2.3f;
constexpr float WallLookAhead = 12;  ///< metres ahead of a wall (2 s of its slide) the robot leaves its lane
constexpr float EyeHeight = 1.2f;
constexpr float EdgeMargin = 1.2f;      ///< metres of ground a fighting step keeps ahead of it
constexpr float ChestReach = 1.2f;      ///< metres from a chest the robot stands to open it
constexpr float ChestPatience = 8;      ///< seconds of standing at a chest before leaving it
constexpr float LootSeconds = 3;        ///< seconds of standing by an opened chest for its loot
constexpr float TrapAheadDistance = 4;  ///< metres ahead a trap makes the robot take off (it rises in 0.5 s)
constexpr float TrapBehind = 1.5f;      ///< metres past a trap before landing
constexpr float TrapWidth = 2.5f;       ///< metres to the side of the path a trap still counts
constexpr float LandingRun = 3.0f;      ///< metres of ground ahead for a landing
constexpr float LandingSeconds = 0.7f;  ///< of resting the stick after cutting the jetpack off
constexpr float PropellerWait = 2.5f;   ///< metres short of a propeller the robot waits
constexpr float PropellerPass = 1.2f;   ///< metres short of it from which it walks on whatever the blade does
constexpr float BladeFlat = 0.25f;      ///< the blade's slope (sine) under which it lies flat enough

std::string ActiveScenePath() {
  pb::Scene* scene = pb::Engine::Current().Scenes().GetActiveScene();
  return scene ? scene->GetPath() : std::string();
}

pb::Vector3 Flat(pb::Vector3 v) {
  v.y = 0;
  return v;
}

}  // namespace

bool Autoplayer::AwayFromWall(const pb::Vector3& robot, const pb::Vector3& wall,
                              const pb::Vector3& wallVelocity, const pb::Vector3& wallForward,
                              pb::Vector3& away, pb::Vector3& otherSide) {
  pb::Vector3 way = Flat(pb::Vec3::SqrMagnitude(Flat(wallVelocity)) > 1e-6f ? wallVelocity : wallForward);
  if (pb::Vec3::SqrMagnitude(way) < 1e-6f) return false;
  way = pb::Vec3::Normalized(way);
  const pb::Vector3 side(way.z, 0, -way.x);
  const pb::Vector3 to = Flat(robot - wall);
  const float along = pb::Vec3::Dot(to, way);
  const float across = pb::Vec3::Dot(to, side);
  if (along < -0.5f || along > WallLookAhead || std::abs(across) > WallLane) return false;
  away = pb::Vec3::Normalized((across >= 0 ? side : -side) + way * 0.3f);
  otherSide = pb::Vec3::Normalized((across >= 0 ? -side : side) + way * 0.3f);
  return true;
}

std::string AutoplayResult::ToJson() const {
  nlohmann::json kills = nlohmann::json::object();
  for (const auto& [kind, count] : Kills) kills[kind] = count;
  nlohmann::json j = {
      {"Level", Level},
      {"Won", Won},
      {"Lost", Lost},
      {"TimedOut", TimedOut},
      {"Seconds", std::round(Seconds * 10) / 10},
      {"DamageTaken", std::round(DamageTaken)},
      {"Deaths", Deaths},
      {"Kills", kills},
      {"KilledEnemies", KilledEnemies},
      {"Loot", {{"Coins", Coins}, {"Parts", Parts}, {"PowerCores", PowerCores}, {"Materials", Materials}}},
      {"PlayerHp", PlayerHp},
      {"PlayerAtk", PlayerAtk},
  };
  return j.dump();
}

std::string Autoplayer::KindOf(const std::string& objectName) {
  std::string kind = objectName;
  for (const std::string suffix : {"(Clone)"})
    if (kind.size() >= suffix.size() && kind.compare(kind.size() - suffix.size(), suffix.size(), suffix) == 0)
      kind.erase(kind.size() - suffix.size());
  // "Name (2)": a numbered copy.
  if (!kind.empty() && kind.back() == ')') {
    const size_t open = kind.rfind(" (");
    if (open != std::string::npos && kind.find_first_not_of("0123456789", open + 2) == kind.size() - 1 &&
        open + 2 < kind.size() - 1)
      kind.erase(open);
  }
  while (!kind.empty() && kind.back() == ' ') kind.pop_back();
  return kind;
}

void Autoplayer::Start() {
  _random.seed(Seed);
  pb::Log::Info("Autoplayer: seed " + std::to_string(Seed) + ".");
}

void Autoplayer::Awake() {
  _onEnemyActivated =
      Enemy::OnActivated.Subscribe([this](Enemy& enemy) { _activeEnemies.emplace_back(&enemy); });
  _onEnemyDestroyed = Enemy::OnDestroyed.Subscribe([this](Enemy& enemy, const EnemyDamage&) {
    if (_phase == Phase::Level) ++_result.Kills[KindOf(enemy.GetGameObject().GetName())];
  });
  _onPlayerDead = Player::OnPlayerDead.Subscribe([this](Player&) {
    if (_phase == Phase::Level) ++_result.Deaths;
  });
  _onPlayerSpawned = Player::OnPlayerSpawned.Subscribe([this](Player& player) {
    _player = &player.GetGameObject();
    _lastHealth = player.Health();
  });
}

void Autoplayer::OnDestroy() {
  _onEnemyActivated.Reset();
  _onEnemyDestroyed.Reset();
  _onPlayerDead.Reset();
  _onPlayerSpawned.Reset();
}

void Autoplayer::Update() {
  const float dt = pb::Time::UnscaledDeltaTime();
  _phaseTime += dt;
  _tapCooldown -= dt;
  if (!_pressed.empty()) {
    pb::InputSystem::Current().WriteControl(_pressed, 0.0f);
    _pressed.clear();
  }
  const std::string scene = ActiveScenePath();
  switch (_phase) {
    case Phase::Menu:
      if (scene == SceneName::Game) {
        _phase = Phase::Level;
        _phaseTime = 0;
        _levelTime = 0;
        _activeEnemies.clear();
        _allEnemies.clear();
        pb::Log::Info("Autoplayer: in the level.");
      } else if (scene == SceneName::MainMenu) {
        UpdateMenu(dt);
      }
      break;
    case Phase::Level:
      UpdateLevel(dt);
      break;
    case Phase::Views:
      UpdateViews(dt);
      break;
    case Phase::Finishing:
      UpdateFinishing(dt);
      break;
    case Phase::Done:
      break;
  }
}

void Autoplayer::UpdateMenu(float /*dt*/) {
  if (_tapCooldown > 0 || _phaseTime < 1) return;
  // Whatever covers the play button is closed first; the button itself starts the level.
  for (const char* close : {"close-button", "claimed-button"})
    if (TapElement(close)) return;
  TapElement("play-button");
}

void Autoplayer::UpdateLevel(float dt) {
  Gameplay* gameplay = Gameplay::Instance();
  if (!gameplay) return;
  if (gameplay->Won() || gameplay->Lost()) {
    _result.Level = PlayerLoadout::Instance().Level;
    _result.Won = gameplay->Won();
    _result.Lost = gameplay->Lost();
    ReleaseStick();
    const PlayerLoot& loot = PlayerLoot::Instance();
    _result.Coins = loot.CollectedCoins();
    _result.Parts = loot.CollectedParts();
    _result.PowerCores = loot.CollectedPowerCores();
    for (const auto& m : loot.CollectedMaterials()) _result.Materials += m.Quantity;
    _result.KilledEnemies = loot.KilledEnemies();
    _result.PlayerHp = PlayerLoadout::Instance().PlayerHp;
    _result.PlayerAtk = PlayerLoadout::Instance().PlayerAtk;
    pb::Log::Info(std::string("Autoplayer: level ") + (_result.Won ? "won" : "lost") + " after " +
                  std::to_string(static_cast<int>(_result.Seconds)) + " s.");
    _phase = Phase::Views;
    _phaseTime = 0;
    return;
  }
  if (!gameplay->Playing()) {
    // The intro, a respawn or an in-level lesson: the stick rests.
    ReleaseStick();
    return;
  }
  // The workbench's offer stops game time until it is answered: with a skip-ad token the robot
  // takes the first upgrade, else it goes on without one.
  if (AnswerWorkbench(dt)) return;
  // A lesson that eases time to a stop waits for the button it pulses; game time (and with
  // it every timer here) stands still until that button is used.
  TutorialUI* banner = TutorialUI::Instance();
  AttackUI* attack = AttackUI::Instance();
  if (banner && banner->Paused() && attack) {
    ReleaseStick();
    if (attack->ShotgunButtonStyle() == AttackButtonStyle::Tutorial)
      Press(ConeBlast);
    else if (attack->MissileButtonStyle() == AttackButtonStyle::Tutorial)
      Press(Missiles);
    return;
  }
  _levelTime += pb::Time::DeltaTime();
  _result.Seconds = _levelTime;
  if (_levelTime > LevelTimeLimit) {
    _result.Level = PlayerLoadout::Instance().Level;
    _result.TimedOut = true;
    pb::Log::Error("Autoplayer: level " + std::to_string(_result.Level) + " given up after " +
                   std::to_string(static_cast<int>(LevelTimeLimit)) + " s.");
    ReleaseStick();
    Finish();
    return;
  }
  pb::GameObject* object = _player.Get();
  if (!object) object = gameplay->PlayerObject();
  Player* player = object ? object->GetComponent<Player>() : nullptr;
  if (!player || player->Dead()) {
    ReleaseStick();
    return;
  }
  _player = object;
  if (_lastHealth >= 0 && player->Health() < _lastHealth)
    _result.DamageTaken += _lastHealth - player->Health();
  _lastHealth = player->Health();
  Drive(*player, dt);
}

void Autoplayer::Drive(Player& player, float dt) {
  LevelLoader* loader = LevelLoader::Instance();
  if (!loader) return;
  const pb::Vector3 position = player.GetTransform().GetPosition();
  Section* section = nullptr;
  if (!loader->WorldToSection(position, section) || !section) {
    Steer({0, 0, 1});
    return;
  }
  _coneTimer -= dt;
  _missileTimer -= dt;
  _jetpackTimer -= dt;
  _sideStepTimer -= dt;
  _dodgeTimer -= dt;

  // 0. Out of harm first: out of the lane of a laser wall sliding at the robot (the nearest one).
  UpdateDangers(dt);
  {
    float nearest = 1e9f;
    pb::Vector3 away(0, 0, 0);
    pb::Vector3 otherSide(0, 0, 0);
    for (const auto& handle : _walls) {
      LaserWall* wall = handle.Get();
      if (!wall || wall->Hit()) continue;
      const pb::Transform& t = wall->GetTransform();
      pb::Vector3 out;
      pb::Vector3 other;
      const float d = pb::Vec3::Distance(Flat(t.GetPosition()), Flat(position));
      if (d < nearest && AwayFromWall(position, t.GetPosition(), wall->Velocity(), t.Forward(), out, other)) {
        nearest = d;
        away = out;
        otherSide = other;
      }
    }
    if (nearest < 1e9f) {
      // Never off an edge: the other side then.
      if (!GroundBelow(position + away * 1.5f)) away = otherSide;
      SteerOnGround(position, away);
      return;
    }
  }

  // Then out of the blast of a lobbed bomb or missile coming down near the robot.
  // Every blast near the robot pushes it away, the nearer the harder, and a little towards
  // the middle of the section, so that it does not flee into a wall.
  pb::Vector3 flee(0, 0, 0);
  for (const pb::Vector3& danger : _dangers) {
    const pb::Vector3 away = Flat(position - danger);
    const float d = pb::Vec3::Magnitude(away);
    if (d >= DangerRadius) continue;
    flee += (d > 0.1f ? away / d : pb::Vector3(1, 0, 0)) * (DangerRadius - d);
  }
  const float middle = section->NextSectionLink().x - position.x;
  const pb::Vector3 toMiddle(std::clamp(middle * 0.1f, -0.5f, 0.5f), 0, 0);
  // A boss's explosive bomb kills a robot caught at its heart: its landing point is always fled.
  // Smoke hurts for as long as the robot stands in it and does not follow it: it is left
  // whatever else comes down. A push straight away from either can end against a wall, and
  // clouds on either side cancel out, so the way out is searched for; once out, the robot
  // walks on that way a moment, so it does not dither at the edge.
  _exitTimer -= dt;
  if (NearBlast(position) || InSmoke(position, SmokeMargin)) {
    if (const auto out = WayOut(position)) {
      _exit = *out;
      _exitTimer = ExitSeconds;
      SteerOnGround(position, *out);
      return;
    }
  } else if (_exitTimer > 0 && !NearBlast(position + _exit * EdgeMargin)) {
    SteerOnGround(position, _exit);
    return;
  }
  // Throwers that keep throwing would keep the robot running for good, its blaster silent: after
  // a while of fleeing it stands and fights for a moment whatever comes down.
  _fleeCooldown -= dt;
  if (pb::Vec3::Magnitude(flee) <= 1e-3f || _fleeCooldown > 0) {
    _fleeTime = 0;
  } else if ((_fleeTime += dt) > MaxFleeSeconds) {
    _fleeTime = 0;
    _fleeCooldown = StandSeconds;
  } else {
    SteerOnGround(position, pb::Vec3::Normalized(flee) + toMiddle, true);
    return;
  }

  // 1. An enemy in sight: close in to firing range, then stand (the blaster fires on its own
  // while the stick rests), with the cone blast up close and the missiles whenever they are ready.
  float distance = 0;
  if (Enemy* enemy = NearestEnemyInSight(position, SightRange, distance)) {
    if (_missileTimer <= 0) {
      Press(Missiles);
      _missileTimer = 1.0f;
    } else if (distance < ConeBlastRange && _coneTimer <= 0) {
      Press(ConeBlast);
      _coneTimer = 0.7f;
    }
    const pb::Vector3 toEnemy = Flat(enemy->GetTransform().GetPosition() - position);
    if (enemy->IsBoss() && distance < BossKeepAway) {
      // A boss's strikes reach those next to it: back off, sideways towards the middle of
      // the section as well, so the retreat does not end in a corner.
      pb::Vector3 away = -pb::Vec3::Normalized(toEnemy);
      const pb::Vector3 side(away.z, 0, -away.x);
      const float centre = section->NextSectionLink().x - position.x;
      away += side * (pb::Vec3::Dot(side, pb::Vector3(centre, 0, 0)) > 0 ? 0.6f : -0.6f);
      SteerOnGround(position, away);
      return;
    }
    if (distance > FiringRange) {
      SteerOnGround(position, toEnemy);
    } else if (_dodgeTimer > 0) {
      SteerOnGround(position, _sideStep);
    } else {
      ReleaseStick();
      // Now and then a short step aside, so a robot behind a cover or in a line of fire moves on.
      if (std::uniform_real_distribution<float>(0, 1)(_random) < dt / 4) {
        const pb::Vector3 side = pb::Vec3::Normalized(pb::Vector3(toEnemy.z, 0, -toEnemy.x));
        _sideStep = (_random() & 1) ? side : -side;
        _dodgeTimer = 0.35f;
      }
    }
    return;
  }

  // 2. Plates of this section that are not on yet: stand on the nearest.
  Plate* nearestPlate = nullptr;
  float plateDistance = 1e9f;
  for (Plate* plate : section->Plates()) {
    if (plate->Off() || plate->Activated()) continue;
    const float d = pb::Vec3::Distance(Flat(plate->GetTransform().GetPosition()), Flat(position));
    if (d < plateDistance) {
      plateDistance = d;
      nearestPlate = plate;
    }
  }
  if (Chest* opened = _standingAt.Get(); opened && opened->Used()) {
    _standingAt.Reset();
    _lootWait = LootSeconds;
  }
  pb::Vector3 goal;
  if (nearestPlate) {
    if (plateDistance < 0.4f) {
      ReleaseStick();
      return;
    }
    goal = nearestPlate->GetTransform().GetPosition();
  } else if (Section* open = FirstUnclearSection(*section)) {
    // 3. Enemies of this section or one behind still live out of sight: go to them (the
    // gates ahead stay shut until they fall).
    Enemy* enemy = NearestEnemyOfSection(*open, position);
    goal = enemy ? enemy->GetTransform().GetPosition()
                 : (section->HasNextSectionLink() ? section->NextSectionLink()
                                                  : position + pb::Vector3(0, 0, 10));
  } else if (_lootWait > 0) {
    // The opened chest's loot flies into a robot that stands by.
    _lootWait -= dt;
    ReleaseStick();
    return;
  } else if (Chest* chest = ChestToOpen(*section, position, dt)) {
    // 4. A chest the cleared section dropped: stand at it until it opens.
    const pb::Vector3 at = chest->GetTransform().GetPosition();
    if (pb::Vec3::Distance(Flat(at), Flat(position)) < ChestReach) {
      _chestStanding += dt;
      _standingAt = chest;
      ReleaseStick();
      return;
    }
    goal = at;
  } else {
    // 5. On along the chain: the join with the next section, or on past the end marker.
    goal = section->HasNextSectionLink() ? section->NextSectionLink() : position + pb::Vector3(0, 0, 10);
  }

  pb::Vector3 direction = Flat(goal - position);
  if (pb::Vec3::Magnitude(direction) < 0.05f) direction = {0, 0, 1};
  direction = pb::Vec3::Normalized(direction);

  // Stuck against a cover or a closed gate: step aside for a moment.
  _progressTimer += dt;
  if (_progressTimer > 1.5f) {
    if (pb::Vec3::Distance(Flat(position), Flat(_progressAnchor)) < 0.6f && _sideStepTimer <= 0) {
      const pb::Vector3 side(direction.z, 0, -direction.x);
      _sideStep = (_random() & 1) ? side : -side;
      if (!GroundBelow(position + _sideStep * 1.5f)) _sideStep = -_sideStep;
      if (GroundBelow(position + _sideStep * 1.5f)) _sideStepTimer = 1.0f;  // never off an edge
    }
    _progressAnchor = position;
    _progressTimer = 0;
  }
  if (_sideStepTimer > 0) direction = pb::Vec3::Normalized(_sideStep + direction * 0.3f);

  // A gap or a trap ahead: take off; the stick keeps steering while the jetpack flies. Once
  // the gap or trap is behind and ground lies under the robot and ahead of it, with no trap
  // near, resting the stick lands it there.
  if (_landingTimer > 0) {
    _landingTimer -= dt;
    ReleaseStick();
    return;
  }
  // Obstacle and bridge sections hold the traps.
  const bool obstacle =
      section->PlayType() == SectionPlayType::Obstacle || section->PlayType() == SectionPlayType::Bridge;
  if (obstacle) UpdateTraps(dt);
  // A propeller turns across the way at the jetpack's height: the robot waits short of it
  // until its blade lies flat overhead, then walks under it.
  if (obstacle && !player.JetpackActive())
    for (const auto& handle : _propellers) {
      Propeller* propeller = handle.Get();
      if (!propeller) continue;
      const pb::Vector3 to = Flat(propeller->GetTransform().GetPosition() - position);
      const float along = pb::Vec3::Dot(to, direction);
      if (along < PropellerPass || along > PropellerWait ||
          pb::Vec3::Magnitude(to - direction * along) > TrapWidth)
        continue;
      pb::GameObject* blade = propeller->GetGameObject().Find("Blade");
      if (blade && std::abs(blade->GetTransform().Right().y) > BladeFlat) {
        // Waiting for the blade is not being stuck: no step aside comes of it.
        _progressAnchor = position;
        _progressTimer = 0;
        ReleaseStick();
        return;
      }
    }
  const bool trapNear = obstacle && TrapAhead(position, direction, TrapAheadDistance);
  if (player.JetpackActive()) {
    const bool trapBelow = obstacle && TrapAhead(position, direction, TrapBehind);
    if (!GroundBelow(position) || trapBelow) _crossedGap = true;
    // The robot drifts on about 3 m while it comes down, with the stick resting all the while.
    if (_crossedGap && !trapBelow && GroundBelow(position) &&
        GroundBelow(position + direction * LandingRun)) {
      _crossedGap = false;
      _landingTimer = LandingSeconds;
      ReleaseStick();
      return;
    }
  } else {
    _crossedGap = false;
    const pb::Vector3 ahead = position + direction * 1.6f;
    const bool gapAhead = GroundBelow(position) && !GroundBelow(ahead);
    // The jetpack does not fly in a bridge section: a gap there is a bridge not yet down, and
    // the robot waits at its edge (unless the gap lies in the obstacle section beyond).
    Section* beyond = nullptr;
    if (gapAhead && section->PlayType() == SectionPlayType::Bridge &&
        !(loader->WorldToSection(ahead, beyond) && beyond &&
          beyond->PlayType() == SectionPlayType::Obstacle)) {
      _sideStepTimer = 0;
      ReleaseStick();
      return;
    }
    if (_jetpackTimer <= 0 && GroundBelow(position) && (gapAhead || trapNear)) {
      Press(Jetpack);
      _jetpackTimer = 1.0f;
    }
  }
  Steer(direction);
}

void Autoplayer::UpdateViews(float /*dt*/) {
  if (ActiveScenePath() == SceneName::MainMenu) {
    _phase = Phase::Finishing;
    _phaseTime = 0;
    return;
  }
  if (_tapCooldown > 0 || _phaseTime < 1) return;
  for (const char* button : {"open-chest-button", "claim-coins-button"})
    if (TapElement(button)) return;
  // A view without a named button (a lesson's or a toast's) takes a tap anywhere.
  if (_phaseTime > 6 && static_cast<int>(_phaseTime) % 3 == 0) {
    auto& input = pb::InputSystem::Current();
    input.PointerDown(0, {650, 360});
    input.PointerUp(0, {650, 360});
    _tapCooldown = 1;
  }
  if (_phaseTime > 90) {
    pb::Log::Error("Autoplayer: the views after the level never led back to the menu.");
    Finish();
  }
}

void Autoplayer::UpdateFinishing(float /*dt*/) {
  // The run's result reaches the cloud in the next batch; the profile's new level says it did.
  int64_t level = -1;
  PlayerStateManager::Instance().FindPlayerLevel(level);
  const bool answered = _result.Won ? level > _result.Level : _phaseTime > 5;
  if (answered || _phaseTime > 30) Finish();
}

void Autoplayer::Finish() {
  if (_phase == Phase::Done) return;
  _phase = Phase::Done;
  const std::string json = _result.ToJson();
  pb::Log::Info("Autoplayer result: " + json);
  if (!ReportPath.empty()) {
    std::ofstream out(ReportPath, std::ios::trunc);
    out << json << "\n";
    if (!out) pb::Log::Error("Autoplayer: could not write " + ReportPath + ".");
  }
  pb::Engine::Current().Quit();
}

Enemy* Autoplayer::NearestEnemyInSight(const pb::Vector3& from, float range, float& distance) const {
  Enemy* best = nullptr;
  distance = range;
  const uint32_t covers = pb::LayerMask::GetMask({"Covers"});
  const pb::Vector3 eye = from + pb::Vector3(0, EyeHeight, 0);
  for (const auto& handle : _activeEnemies) {
    Enemy* enemy = handle.Get();
    if (!enemy || !enemy->Active() || !enemy->IsActiveAndEnabled()) continue;
    auto* health = enemy->GetComponent<EnemyHealth>();
    if (health && health->CurrentHP() <= 0) continue;
    const pb::Vector3 at = enemy->GetTransform().GetPosition();
    const float d = pb::Vec3::Distance(Flat(at), Flat(from));
    if (d >= distance) continue;
    if (pb::Physics::Linecast(eye, at + pb::Vector3(0, 1, 0), covers)) continue;
    best = enemy;
    distance = d;
  }
  return best;
}

void Autoplayer::UpdateDangers(float dt) {
  _dangerScanTimer -= dt;
  if (_dangerScanTimer > 0) return;
  _dangerScanTimer = 0.1f;
  _dangers.clear();
  auto& engine = pb::Engine::Current();
  _walls.clear();
  for (LaserWall* wall : engine.FindObjectsOfType<LaserWall>()) _walls.emplace_back(wall);
  // A bomb is dangerous from its throw to its blast (a fuse after it lands), and a smoke
  // bomb's smoke where it lies.
  _clouds.clear();
  _blasts.clear();
  _strikes.clear();
  for (EnemyBomb* bomb : engine.FindObjectsOfType<EnemyBomb>()) {
    if (auto* smoke = dynamic_cast<SmokeBomb*>(bomb); smoke && smoke->Smoking()) {
      _clouds.push_back({bomb->GetTransform().GetPosition(), smoke->SmokeRadius()});
    } else if (auto* explosive = dynamic_cast<ExplosiveBomb*>(bomb)) {
      // Where a boss's explosive bomb comes down is known from its throw; once it has gone off
      // it is harmless.
      if (explosive->Exploded()) continue;
      if (bomb->Flying()) _blasts.push_back(bomb->Data.Destination);
      _blasts.push_back(bomb->GetTransform().GetPosition());
    } else {
      if (bomb->Flying()) _dangers.push_back(bomb->Data.Destination);
      _dangers.push_back(bomb->GetTransform().GetPosition());
    }
  }
  for (SplashArea* cloud : engine.FindObjectsOfType<SplashArea>())
    _clouds.push_back({cloud->GetTransform().GetPosition(), cloud->DamageRadius()});
  // The chemist boss's chase ends in a strike around it that knocks the robot down: kept clear
  // of while it runs.
  for (ChemistBoss* boss : engine.FindObjectsOfType<ChemistBoss>()) {
    if (!boss->Active()) continue;
    IEnemyState* state = boss->CurrentState().get();
    if (!dynamic_cast<ChemistBossChase*>(state) && !dynamic_cast<ChemistBossMelee*>(state)) continue;
    const auto& stats = static_cast<const ChemistBossStats&>(boss->Stats());
    _strikes.push_back({boss->GetTransform().GetPosition(), stats.MeleeRange + StrikeMargin});
  }
  // The flame boss's jets burn all round it while it chases: from its flame attack's start to
  // its end the robot keeps beyond their reach.
  for (FlameBoss* boss : engine.FindObjectsOfType<FlameBoss>()) {
    if (!boss->Active() || !dynamic_cast<FlameBossMelee*>(boss->CurrentState().get())) continue;
    const pb::Vector3 at = boss->GetTransform().GetPosition();
    float reach = 0;
    for (FlameBossFlame* jet : boss->GetGameObject().GetComponentsInChildren<FlameBossFlame>(true))
      if (auto* volume = jet->GetComponent<pb::BoxCollider>())
        reach = std::max(
            reach, pb::Vec3::Distance(Flat(jet->GetTransform().TransformPoint(volume->Center)), Flat(at)) +
                       pb::Vec3::Magnitude(Flat(volume->Size)) / 2);
    _strikes.push_back({at, reach + StrikeMargin});
  }
  for (MissileBossMissile* missile : engine.FindObjectsOfType<MissileBossMissile>())
    if (missile->Active()) _dangers.push_back(missile->Data.Destination);
  // The tesla coil boss's storms strike where they stand, its bolts where they snake.
  for (LightningStorm* storm : engine.FindObjectsOfType<LightningStorm>())
    _dangers.push_back(storm->GetTransform().GetPosition());
  for (LightningBolt* bolt : engine.FindObjectsOfType<LightningBolt>())
    _dangers.push_back(bolt->GetTransform().GetPosition());
}

bool Autoplayer::InSmoke(const pb::Vector3& point, float margin) const {
  for (const Zone& cloud : _clouds)
    if (pb::Vec3::Distance(Flat(point), Flat(cloud.At)) < cloud.Radius + margin) return true;
  return false;
}

bool Autoplayer::NearBlast(const pb::Vector3& point) const {
  for (const pb::Vector3& blast : _blasts)
    if (pb::Vec3::Distance(Flat(point), Flat(blast)) < DangerRadius) return true;
  for (const Zone& strike : _strikes)
    if (pb::Vec3::Distance(Flat(point), Flat(strike.At)) < strike.Radius) return true;
  return false;
}

std::optional<pb::Vector3> Autoplayer::WayOut(const pb::Vector3& position) const {
  // Rings of points around the robot, nearest first: the first ring with ground clear of smoke
  // and of blasts wins, and on it the point farthest from the blasts, other dangers and bosses
  // (whose strikes knock the robot down where it stands).
  std::vector<pb::Vector3> bosses;
  for (const auto& handle : _activeEnemies)
    if (Enemy* enemy = handle.Get(); enemy && enemy->IsBoss() && enemy->Active())
      bosses.push_back(enemy->GetTransform().GetPosition());
  const std::vector<pb::Vector3>& keptFrom = bosses;
  constexpr int Directions = 16;
  // A wall, a ledge, a ramp's side, a cover or a closed gate in the way of the robot's body is
  // not a way out.
  static const uint32_t walls = pb::LayerMask::GetMask({"Default", "Ground", "Covers", "Ramps"});
  const pb::Vector3 knee(0, 0.5f, 0);
  auto blocked = [&](const pb::Vector3& way, const pb::Vector3& point) {
    const pb::Vector3 side = pb::Vector3(way.z, 0, -way.x) * BodyRadius;
    for (const pb::Vector3& off : {pb::Vector3(0, 0, 0), side, -side})
      if (pb::Physics::Linecast(position + knee + off, point + knee + off, walls,
                                pb::QueryTriggerInteraction::Ignore))
        return true;
    return false;
  };
  // Out of a strike's reach means away from the striker: a way past it is no way out.
  auto towardsStriker = [&](const pb::Vector3& way) {
    for (const Zone& strike : _strikes)
      if (pb::Vec3::Distance(Flat(position), Flat(strike.At)) < strike.Radius &&
          pb::Vec3::Dot(way, Flat(position - strike.At)) < 0)
        return true;
    return false;
  };
  for (float step : {1.5f, 3.0f, 4.5f, 6.0f, 7.5f}) {
    std::optional<pb::Vector3> best;
    float bestSafety = -1;
    for (int k = 0; k < Directions; ++k) {
      const float angle = 2 * 3.14159265f * static_cast<float>(k) / Directions;
      const pb::Vector3 way(std::sin(angle), 0, std::cos(angle));
      const pb::Vector3 point = position + way * step;
      if (InSmoke(point, SmokeMargin * 2) || NearBlast(point) || !GroundBelow(point) ||
          !GroundBelow(position + way * std::min(step, EdgeMargin)) || towardsStriker(way) ||
          blocked(way, point))
        continue;
      float safety = 2 * DangerRadius;
      for (const std::vector<pb::Vector3>* list : {&_blasts, &_dangers, &keptFrom})
        for (const pb::Vector3& danger : *list)
          safety = std::min(safety, pb::Vec3::Distance(Flat(point), Flat(danger)));
      if (safety > bestSafety) {
        bestSafety = safety;
        best = way;
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

void Autoplayer::UpdateTraps(float dt) {
  _trapScanTimer -= dt;
  if (_trapScanTimer > 0) return;
  _trapScanTimer = 1;
  _traps.clear();
  auto& engine = pb::Engine::Current();
  auto add = [this](auto&& list) {
    for (auto* trap : list) _traps.push_back(trap->GetTransform().GetPosition());
  };
  _propellers.clear();
  for (Propeller* propeller : engine.FindObjectsOfType<Propeller>(true)) _propellers.emplace_back(propeller);
  add(engine.FindObjectsOfType<Saw>());
  add(engine.FindObjectsOfType<ShockWall>());
  add(engine.FindObjectsOfType<Mine>());
  add(engine.FindObjectsOfType<Spikes>());
  add(engine.FindObjectsOfType<LaserWallTrap>());
  add(engine.FindObjectsOfType<FirePlatform>());
  add(engine.FindObjectsOfType<PistonSet>());
}

bool Autoplayer::TrapAhead(const pb::Vector3& position, const pb::Vector3& direction, float ahead) const {
  for (const pb::Vector3& trap : _traps) {
    const pb::Vector3 to = Flat(trap - position);
    const float along = pb::Vec3::Dot(to, direction);
    const float across = pb::Vec3::Magnitude(to - direction * along);
    if (along > -TrapBehind && along < ahead && across < TrapWidth) return true;
  }
  return false;
}

Chest* Autoplayer::ChestToOpen(Section& section, const pb::Vector3& position, float dt) {
  _chestScanTimer -= dt;
  if (_chestScanTimer <= 0) {
    _chestScanTimer = 1;
    _chests.clear();
    for (Chest* chest : pb::Engine::Current().FindObjectsOfType<Chest>()) _chests.emplace_back(chest);
  }
  LevelLoader* loader = LevelLoader::Instance();
  Chest* best = nullptr;
  float bestDistance = 1e9f;
  for (const auto& handle : _chests) {
    Chest* chest = handle.Get();
    if (!chest || chest->Used() || !loader || _givenUpChests.count(chest->GetGameObject().GetInstanceID()))
      continue;
    Section* own = nullptr;
    if (!loader->WorldToSection(chest->GetTransform().GetPosition(), own) || own != &section) continue;
    const float d = pb::Vec3::Distance(chest->GetTransform().GetPosition(), position);
    if (d < bestDistance) {
      bestDistance = d;
      best = chest;
    }
  }
  // A chest that does not open for standing at it (one that wants an ad) is left behind.
  if (best && _chestStanding > ChestPatience) {
    _givenUpChests.insert(best->GetGameObject().GetInstanceID());
    _chestStanding = 0;
    return nullptr;
  }
  if (!best) _chestStanding = 0;
  return best;
}

Section* Autoplayer::FirstUnclearSection(Section& current) const {
  LevelLoader* loader = LevelLoader::Instance();
  if (!loader) return nullptr;
  for (Section* s : loader->Sections()) {
    if (!s->IsClear()) return s;
    if (s == &current) break;
  }
  return nullptr;
}

Enemy* Autoplayer::NearestEnemyOfSection(const Section& section, const pb::Vector3& from) const {
  // The section's enemies sit under it; a scan of every enemy now and then finds them.
  auto& self = const_cast<Autoplayer&>(*this);
  self._enemyScanTimer -= pb::Time::UnscaledDeltaTime();
  if (_enemyScanTimer <= 0) {
    self._enemyScanTimer = 1;
    self._allEnemies.clear();
    for (Enemy* enemy : pb::Engine::Current().FindObjectsOfType<Enemy>())
      self._allEnemies.emplace_back(enemy);
  }
  LevelLoader* loader = LevelLoader::Instance();
  Enemy* best = nullptr;
  float bestDistance = 1e9f;
  for (const auto& handle : _allEnemies) {
    Enemy* enemy = handle.Get();
    if (!enemy || !loader) continue;
    auto* health = enemy->GetComponent<EnemyHealth>();
    if (health && health->CurrentHP() <= 0) continue;
    Section* own = nullptr;
    if (!loader->WorldToSection(enemy->GetTransform().GetPosition(), own) || own != &section) continue;
    const float d = pb::Vec3::Distance(enemy->GetTransform().GetPosition(), from);
    if (d < bestDistance) {
      bestDistance = d;
      best = enemy;
    }
  }
  return best;
}

void Autoplayer::SteerOnGround(const pb::Vector3& position, const pb::Vector3& direction, bool throughSmoke) {
  // A fight, a dodge or a retreat never walks off an edge (a narrow bridge); only the way on
  // flies over gaps.
  const pb::Vector3 flat = Flat(direction);
  if (pb::Vec3::Magnitude(flat) > 1e-4f && GroundBelow(position) &&
      !GroundBelow(position + pb::Vec3::Normalized(flat) * EdgeMargin)) {
    ReleaseStick();
    return;
  }
  // Nor does it walk into smoke from clear air, unless it flees something worse.
  if (!throughSmoke && pb::Vec3::Magnitude(flat) > 1e-4f && !InSmoke(position, SmokeMargin) &&
      InSmoke(position + pb::Vec3::Normalized(flat) * EdgeMargin, SmokeMargin)) {
    ReleaseStick();
    return;
  }
  Steer(direction);
}

void Autoplayer::Steer(const pb::Vector3& direction) {
  pb::Vector3 flat = Flat(direction);
  if (pb::Vec3::Magnitude(flat) < 1e-4f) {
    ReleaseStick();
    return;
  }
  flat = pb::Vec3::Normalized(flat);
  pb::InputSystem::Current().WriteControl(Stick, pb::Vector2(flat.x, flat.z));
}

void Autoplayer::ReleaseStick() {
  pb::InputSystem::Current().WriteControl(Stick, pb::Vector2(0, 0));
}

void Autoplayer::Press(const std::string& path) {
  if (!_pressed.empty()) return;
  pb::InputSystem::Current().WriteControl(path, 1.0f);
  _pressed = path;
}

bool Autoplayer::AnswerWorkbench(float dt) {
  // The offer lives in the level's interface from its start: looked for until found, once a second.
  WorkbenchUI* offer = _workbenchOffer.Get();
  if (!offer && (_offerScanTimer -= dt) <= 0) {
    _offerScanTimer = 1;
    const auto offers = pb::Engine::Current().FindObjectsOfType<WorkbenchUI>();
    if (!offers.empty()) _workbenchOffer = offer = offers.front();
  }
  if (!offer || offer->Hidden()) {
    _offerTime = 0;
    return false;
  }
  ReleaseStick();
  // Once its sheet has slid in.
  if ((_offerTime += dt) < 1 || _tapCooldown > 0) return true;
  const PlayerLoadout& loadout = PlayerLoadout::Instance();
  const char* button = loadout.SkipAllAds || loadout.SkipAds > 0 ? "Popup/Upgrade0" : "Popup/Continue";
  if (pb::GameObject* object = offer->GetGameObject().Find(button)) TapObject(*object);
  return true;
}

bool Autoplayer::TapObject(const pb::GameObject& object) {
  const pb::ScriptTarget target = pb::ScriptTargets::Object(pb::ScriptObjectPath(object));
  if (!target.Found || !target.Shown) return false;
  auto& input = pb::InputSystem::Current();
  input.PointerDown(0, target.Centre);
  input.PointerUp(0, target.Centre);
  pb::Log::Info("Autoplayer: tapped \"" + object.GetName() + "\".");
  _tapCooldown = 1.5f;
  return true;
}

bool Autoplayer::TapElement(const std::string& element) {
  const pb::ScriptTarget target = pb::ScriptTargets::Element(element);
  if (!target.Found || !target.Shown || !target.Settled) return false;
  auto& input = pb::InputSystem::Current();
  input.PointerDown(0, target.Centre);
  input.PointerUp(0, target.Centre);
  pb::Log::Info("Autoplayer: tapped \"" + element + "\".");
  _tapCooldown = 1.5f;
  return true;
}

bool Autoplayer::GroundBelow(const pb::Vector3& at) const {
  static const uint32_t floors = pb::LayerMask::GetMask({"Ground", "Ramps", "Covers"});
  return pb::Physics::Raycast(at + pb::Vector3(0, 1, 0), {0, -1, 0}, 8.0f, floors);
}

}  // namespace planetbot
