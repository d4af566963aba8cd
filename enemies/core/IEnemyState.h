#pragma once

#include <memory>

#include "enemies/core/EnemyContext.h"

namespace planetbot {

class IEnemyStateManager;

/// One AI state of an enemy. States are shared: the host and whoever switches to a state
/// hold it, so a state replaced while one of its own calls runs lives until that call returns.
class IEnemyState {
 public:
  virtual ~IEnemyState() = default;
  virtual void Enter(EnemyContext context) = 0;
  virtual void Update(EnemyContext context) = 0;
  virtual void Exit(EnemyContext context) = 0;
  virtual void Transition(EnemyContext context, IEnemyStateManager& stateManager) = 0;
};

using EnemyStateRef = std::shared_ptr<IEnemyState>;

/// The state host.
class IEnemyStateManager {
 public:
  virtual ~IEnemyStateManager() = default;
  virtual void SwitchState(EnemyStateRef newState) = 0;
  virtual void SwitchToDefaultState() = 0;
  virtual EnemyStateRef DefaultActiveState() const = 0;
};

}  // namespace planetbot
