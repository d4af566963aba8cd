#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace planetbot {

class Chest;
class Enemy;
class LaserWall;
class Player;
class Propeller;
class Section;
class WorkbenchUI;

/// What one autoplayed run did, written as JSON at its end.
struct AutoplayResult {
  int Level = -1;  ///< the run's player level (global stage index); -1: no level was played
  bool Won = false;
  bool Lost = false;
  bool TimedOut = false;             ///< the level ran past the time limit and was given up
  float Seconds = 0;                 ///< game seconds from the start of play to the end of the level
  float DamageTaken = 0;             ///< hit points the robot lost
  int Deaths = 0;                    ///< lost lives (a fall back to a respawn point counts)
  std::map<std::string, int> Kills;  ///< per enemy kind
  int Coins = 0;
  int Parts = 0;
  int PowerCores = 0;
  int Materials = 0;
  int KilledEnemies = 0;  ///< as the run's loot counts them
  int PlayerHp = 0;       ///< the run loadout's
  int PlayerAtk = 0;

  std::string ToJson() const;
};

/// Test tooling: plays the game through the controls a finger drives. In the main menu it taps
/// the play button (closing what covers it); in a level it reads the assembled level (the
/// section chain, plates, enemies in sight, the ground ahead) and steers the stick, releases
/// it so the blaster fires, presses the cone blast and the missiles, flies the jetpack over
/// gaps and stands on plates; after the level it taps through the victory or defeat view, and
/// back in the menu, once the cloud has the run, it writes its result and ends the game.
/// Seeded: the same seed and frames make the same moves.
class Autoplayer : public pb::Component {
 public:
  uint32_t Seed = 1;
  std::string ReportPath;      ///< where the result goes; empty: only the log
  float LevelTimeLimit = 420;  ///< game seconds a level may take before it is given up

  const AutoplayResult& Result() const { return _result; }

  /// The enemy kind of an enemy object's name: "MeleeDroid(Clone)" and "MeleeDroid (2)" are
  /// "MeleeDroid".
  static std::string KindOf(const std::string& objectName);

  /// The way out of the lane of a laser wall sliding along the ground: sideways, away from the
  /// lane's middle, a little along the wall's way as well. False when the wall will not reach
  /// the robot soon (behind it, out of its lane, or still far off). `otherSide` is the same step
  /// to the lane's other side (for a robot at an edge). `wallVelocity` may be zero (a wall not
  /// yet started): its `wallForward` is its way then.
  static bool AwayFromWall(const pb::Vector3& robot, const pb::Vector3& wall, const pb::Vector3& wallVelocity,
                           const pb::Vector3& wallForward, pb::Vector3& away, pb::Vector3& otherSide);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  enum class Phase { Menu, Level, Views, Finishing, Done };

  void UpdateMenu(float dt);
  void UpdateLevel(float dt);
  void UpdateViews(float dt);
  void UpdateFinishing(float dt);
  void Drive(Player& player, float dt);
  void Finish();

  Enemy* NearestEnemyInSight(const pb::Vector3& from, float range, float& distance) const;
  /// Where lobbed bombs and missiles in flight will come down, scanned ten times a second.
  void UpdateDangers(float dt);
  bool InSmoke(const pb::Vector3& point, float margin) const;
  bool NearBlast(const pb::Vector3& point) const;
  /// The direction of the nearest ground clear of smoke and blasts, if there is one in reach.
  std::optional<pb::Vector3> WayOut(const pb::Vector3& position) const;
  /// Where the traps of the level stand, scanned once a second in obstacle sections.
  void UpdateTraps(float dt);
  /// A trap from 1.5 m behind to `ahead` metres ahead along the path.
  bool TrapAhead(const pb::Vector3& position, const pb::Vector3& direction, float ahead) const;
  /// The nearest chest of the section that has not opened and was not given up, or null.
  Chest* ChestToOpen(Section& section, const pb::Vector3& position, float dt);
  /// The first section up to `current` in play order that is not clear, or null.
  Section* FirstUnclearSection(Section& current) const;
  Enemy* NearestEnemyOfSection(const Section& section, const pb::Vector3& from) const;
  void Steer(const pb::Vector3& direction);
  /// `Steer`, or a rest when the step would leave the ground.
  void SteerOnGround(const pb::Vector3& position, const pb::Vector3& direction, bool throughSmoke = false);
  void ReleaseStick();
  void Press(const std::string& path);
  bool TapElement(const std::string& element);
  /// Taps a canvas object, found by its path in its scene.
  bool TapObject(const pb::GameObject& object);
  /// True while a workbench offer is shown (and answered once its sheet is in).
  bool AnswerWorkbench(float dt);
  bool GroundBelow(const pb::Vector3& at) const;

  Phase _phase = Phase::Menu;
  std::mt19937 _random;
  AutoplayResult _result;
  bool _played = false;
  float _phaseTime = 0;
  float _tapCooldown = 0;
  float _levelTime = 0;

  // the level
  pb::Handle<pb::GameObject> _player;
  float _lastHealth = -1;
  std::vector<pb::Handle<Enemy>> _activeEnemies;
  float _enemyScanTimer = 0;
  std::vector<pb::Handle<Enemy>> _allEnemies;
  std::string _pressed;  ///< a button written 1 last frame, written 0 this frame
  float _coneTimer = 0;
  float _missileTimer = 0;
  float _jetpackTimer = 0;
  bool _crossedGap = false;
  float _landingTimer = 0;  ///< the flight has passed over a gap
  pb::Vector3 _progressAnchor{0, 0, 0};
  float _progressTimer = 0;
  float _sideStepTimer = 0;
  pb::Vector3 _sideStep{0, 0, 0};
  float _dodgeTimer = 0;
  float _dangerScanTimer = 0;
  float _trapScanTimer = 0;
  float _chestScanTimer = 0;
  float _chestStanding = 0;
  float _lootWait = 0;
  pb::Handle<Chest> _standingAt;  ///< the chest the robot stands at to open it
  std::vector<pb::Handle<Chest>> _chests;
  std::set<pb::InstanceId> _givenUpChests;
  std::vector<pb::Vector3> _traps;                 ///< jumped over with the jetpack
  std::vector<pb::Handle<Propeller>> _propellers;  ///< walked under
  float _fleeTime = 0;
  float _fleeCooldown = 0;
  std::vector<pb::Vector3> _dangers;
  std::vector<pb::Handle<LaserWall>> _walls;  ///< the laser walls sliding, scanned with the dangers
  /// A round patch of ground that hurts.
  struct Zone {
    pb::Vector3 At;
    float Radius = 0;
  };
  std::vector<pb::Vector3> _blasts;  ///< where explosive bombs go off: always fled
  std::vector<Zone> _clouds;         ///< smoke lying where it hurts: always left
  std::vector<Zone> _strikes;        ///< the reach of a boss's coming strike: always kept out of
  pb::Vector3 _exit{0, 0, 0};        ///< the way out of smoke or a blast being walked
  float _exitTimer = 0;
  pb::Handle<WorkbenchUI> _workbenchOffer;  ///< the level's workbench offer, once found
  float _offerScanTimer = 0;
  float _offerTime = 0;  ///< seconds the workbench offer has been shown

  pb::Subscription _onEnemyActivated;
  pb::Subscription _onEnemyDestroyed;
  pb::Subscription _onPlayerDead;
  pb::Subscription _onPlayerSpawned;
};

}  // namespace planetbot
