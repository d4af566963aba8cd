#include "enemies/common/EnemySwarmManager.h"

#include <iterator>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MinionSwarmManager);
PB_REGISTER_COMPONENT(MeleeSwarmManager);

void EnemySwarmManager::RegisterEnemy(int32_t instanceID) {
  _enemies.insert(instanceID);
}

void EnemySwarmManager::UnregisterEnemy(int32_t instanceID) {
  if (_enemies.erase(instanceID) == 0) return;
  if (instanceID == _currentEnemy) _attackTimer.reset();
}

void EnemySwarmManager::ConfirmAttack(int32_t instanceID) {
  if (instanceID == _currentEnemy) _currentEnemy = 0;
}

bool EnemySwarmManager::CallRandomEnemy() {
  int n = static_cast<int>(_enemies.size());
  if (n == 0) return false;
  _currentEnemy = *std::next(_enemies.begin(), pb::Random::Range(0, n));
  OnCallToAttack(_currentEnemy);
  return true;
}

void EnemySwarmManager::Update() {
  if (SimpleTimer::Running(_attackTimer)) return;
  // The interval starts after the call was heard: a called enemy that unregisters while
  // answering does not cut it short.
  if (CallRandomEnemy()) _attackTimer = SimpleTimer::CreateFromSeconds(AttackInterval());
}

}  // namespace planetbot
