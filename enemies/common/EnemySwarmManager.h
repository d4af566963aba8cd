#pragma once

#include <cstdint>
#include <set>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Hands out attack turns: on the robot, one per group of short-range enemies. Enemies ready
/// to strike register their host's instance id; each frame without a running interval one of
/// them is called at random through the group's static call event, and the interval starts
/// once every listener has heard the call.
///
/// The draw runs over the registered ids in ascending order.
class EnemySwarmManager : public pb::Component {
 public:
  /// Adds the id once.
  void RegisterEnemy(int32_t instanceID);
  /// Removes the id; the interval is dropped when it was the enemy called last and it has not
  /// confirmed its strike, so another enemy may be called the next frame.
  void UnregisterEnemy(int32_t instanceID);
  /// The called enemy has struck: its later unregistering leaves the interval alone.
  void ConfirmAttack(int32_t instanceID);
  /// Calls one registered enemy; false when none is registered.
  bool CallRandomEnemy();

  int32_t CurrentEnemy() const { return _currentEnemy; }
  bool IsRegistered(int32_t instanceID) const { return _enemies.count(instanceID) != 0; }
  bool IntervalRunning() const { return SimpleTimer::Running(_attackTimer); }

 protected:
  /// Seconds between two calls.
  virtual float AttackInterval() const = 0;
  void Update() override;
  /// Raises the group's call event.
  virtual void OnCallToAttack(int32_t enemyId) = 0;

 private:
  SimpleTimerRef _attackTimer;
  std::set<int32_t> _enemies;
  int32_t _currentEnemy = 0;  ///< 0: none (instance ids are never 0)
};

/// The turns of the charge, chemist and tesla coil minions.
class MinionSwarmManager : public EnemySwarmManager {
 public:
  static inline pb::Event<int32_t> OnMinionEnemyCallToAttack;

  static void Describe(pb::Fields<MinionSwarmManager>& f) {
    f.Field("_minionAttackInterval", &MinionSwarmManager::_minionAttackInterval);
  }

 protected:
  float AttackInterval() const override { return _minionAttackInterval; }
  void OnCallToAttack(int32_t enemyId) override { OnMinionEnemyCallToAttack.Raise(enemyId); }

 private:
  float _minionAttackInterval = 2.5f;  ///< seconds, >= 0
};

/// The turns of the melee droids.
class MeleeSwarmManager : public EnemySwarmManager {
 public:
  static inline pb::Event<int32_t> OnMeleeEnemyCallToAttack;

  static void Describe(pb::Fields<MeleeSwarmManager>& f) {
    f.Field("_meleeAttackInterval", &MeleeSwarmManager::_meleeAttackInterval);
  }

 protected:
  float AttackInterval() const override { return _meleeAttackInterval; }
  void OnCallToAttack(int32_t enemyId) override { OnMeleeEnemyCallToAttack.Raise(enemyId); }

 private:
  float _meleeAttackInterval = 1.25f;  ///< seconds, >= 0
};

}  // namespace planetbot
