#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "level/Plate.h"
#include "level/SectionPlayType.h"
#include "level/StaticBatch.h"
#include "level/Valve.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class ArenaWave;
class BossWave;
class ISpawnChest;
class Player;

/// One section of a level: where it joins its neighbours, its gate, its plates, the enemies
/// it owns and whether it is clear.
class Section : public pb::Component {
 public:
  enum class SpawnStyle : int32_t { ClearFirst = 0, Continuous = 1, TimedWaves = 2, PressurePlates = 3 };

  static inline pb::Event<Section&> OnSectionLoaded;
  static inline pb::Event<Section&> OnSectionClear;

  pb::EventList<> OnSectionActivated;  ///< listeners assigned in content (the section's tutorials)

  // ---- assembly ----
  /// World position of the join with the previous section; the origin when there is none.
  pb::Vector3 PrevSectionLink() const;
  /// World position of the join with the next section; the origin when there is none.
  pb::Vector3 NextSectionLink() const;
  bool HasPrevSectionLink() const { return static_cast<bool>(_prevSectionLink); }
  bool HasNextSectionLink() const { return static_cast<bool>(_nextSectionLink); }
  /// Moves this section so that its previous link meets `prevSection`'s next link.
  void Link(const Section& prevSection);
  void SpawnCovers();
  StaticBatch* GetStaticBatch() const { return _staticBatch.Get(); }

  // ---- play ----
  SectionPlayType PlayType() const { return _playType; }
  Valve* GetValve() const { return _valve.Get(); }
  bool HasValve() const { return static_cast<bool>(_valve); }
  /// The section's plates that still exist.
  std::vector<Plate*> Plates() const;
  bool HasPressurePlates() const;
  bool DisplayArenaUI() const { return _displayArenaUI; }
  bool Activated() const { return _activated; }

  /// Creates the container of the section's placed enemies and places them there, inactive;
  /// true when the section has spawn points.
  bool SpawnEnemies(const std::string& containerName);
  /// Marks the section activated once and wakes its placed enemies.
  void Activate();
  /// Counts an enemy object as the section's own until it is destroyed.
  void TrackEnemy(pb::InstanceId enemyObject);
  /// A destroyed enemy object; ignored unless the section owns it.
  void OnEnemyDestroyed(pb::InstanceId enemyObject);
  void OnPlateActivated(Plate& plate);

  bool IsClear() const;
  bool WavesComplete() const;
  bool PlatesComplete() const;
  int TotalArenaWaves() const { return static_cast<int>(_arenaWaves.size()); }
  /// Arena waves whose entries have all been released.
  int SpawnedArenaWaves() const;
  /// The chest spawn points among the spawn points, in child order; each learns its section.
  std::vector<ISpawnChest*> GetChestSpawnPoints();
  /// Whole seconds to the next timed wave (halves to even), -1 when none is counting.
  int SecondsToSpawn() const;
  SpawnStyle GetSpawnStyle() const;
  /// Warns (naming `file`) about wave content that cannot work: arena waves in a section with
  /// its own valve (the all-clear ignores such a section, so its waves can be skipped), and
  /// two entries of one release on one teleport (the second spawns nothing).
  void CheckWaves(const std::string& file);
  /// The robot is beyond the end marker of an end section.
  bool GameEndReached() const;
  bool HasGameEnd() const { return static_cast<bool>(_gameEnd); }

  // ---- camera ----
  void GetCameraGuides(const pb::Vector3& playerPosition, pb::Vector3& prev, pb::Vector3& next) const;
  bool GetCameraBounds(float& bounds) const;

  static void Describe(pb::Fields<Section>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  friend class SectionTestAccess;

  void GatherWaves();
  void ReleaseArenaWaves();
  void ReleaseBossWaves();
  void Track(const std::vector<pb::InstanceId>& ids);
  void LogRelease(const ArenaWave& wave) const;

  SectionPlayType _playType = SectionPlayType::Shooting;
  pb::Handle<StaticBatch> _staticBatch;
  pb::Handle<pb::GameObject> _prevSectionLink;
  pb::Handle<pb::GameObject> _nextSectionLink;
  pb::Handle<pb::GameObject> _cameraGuide;
  bool _overrideCameraBounds = false;
  float _cameraBounds = 4;  ///< metres, > 0; half width of the camera corridor when overridden
  pb::Handle<pb::GameObject> _spawnPoints;
  pb::Handle<Valve> _valve;
  pb::Handle<pb::GameObject> _gameEnd;
  pb::Handle<pb::GameObject> _waveStart;
  int _minEnemies = 0;  ///< enemies; <= 0 releases whole waves once the section is empty
  bool _timedSpawning = false;
  bool _displayArenaUI = false;
  std::vector<pb::Handle<Plate>> _plates;

  bool _activated = false;
  pb::Handle<pb::GameObject> _enemiesContainer;
  std::vector<pb::InstanceId> _enemies;
  pb::Handle<pb::GameObject> _player;
  bool _startPointPassed = false;
  std::vector<pb::Handle<ArenaWave>> _arenaWaves;
  std::vector<pb::Handle<BossWave>> _bossWaves;
  std::shared_ptr<const SimpleTimer> _spawnTimer;
  pb::Subscription _onPlayerSpawned;
  pb::Subscription _onPlateActivated;
  pb::Subscription _onEnemyDestroyed;
};

}  // namespace planetbot
