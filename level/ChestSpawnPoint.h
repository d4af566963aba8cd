#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class Section;

/// A chest spawn point's part in the level's chest plan.
enum class ChestSpawnPlan : int32_t { DestroyAfterStart = 0, SpawnBasicChest = 1, SpawnRewardedChest = 2 };

/// A place the chest plan can give the level's chest.
class ISpawnChest {
 public:
  virtual ~ISpawnChest() = default;
  /// The author's rank of this point; higher wins.
  virtual int Priority() const = 0;
  /// The rank by position in the level, set by the plan.
  virtual int UserPriority() const = 0;
  virtual void SetUserPriority(int priority) = 0;
  virtual ChestSpawnPlan Plan() const = 0;
  virtual void SetPlan(ChestSpawnPlan plan) = 0;
};

/// A chest spawn point among a section's spawn points: removed at the start of play unless
/// the plan chose it; the chosen one places its chest once nobody stands on it (and, when
/// asked, once its section is clear, dropping in).
class ChestSpawnPoint : public pb::Component, public ISpawnChest {
 public:
  int Priority() const override { return _priority; }
  int UserPriority() const override { return _userPriority; }
  void SetUserPriority(int priority) override { _userPriority = priority; }
  ChestSpawnPlan Plan() const override { return _plan; }
  void SetPlan(ChestSpawnPlan plan) override { _plan = plan; }
  Section* GetSection() const;
  void SetSection(Section* section);
  bool SpawnOnSectionClear() const { return _spawnOnSectionClear; }

  static void Describe(pb::Fields<ChestSpawnPoint>& f);

  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnGameStart();

  pb::Prefab _basicChestTemplate;
  pb::Prefab _rewardedChestTemplate;
  int _priority = 0;
  bool _spawnOnSectionClear = false;
  pb::Handle<pb::GameObject> _model;  ///< placeholder, removed at the start of play

  pb::Handle<Section> _section;
  ChestSpawnPlan _plan = ChestSpawnPlan::DestroyAfterStart;
  int _userPriority = 0;
  bool _gameStarted = false;
  bool _spawned = false;
  bool _obstructed = false;
  pb::Subscription _onGameStart;
};

}  // namespace planetbot
