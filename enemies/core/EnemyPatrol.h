#pragma once

#include <memory>
#include <vector>

#include "enemies/core/EnemyStats.h"
#include "enemies/core/IEnemyState.h"
#include "platform/core/Math.h"

namespace planetbot {

/// The state every enemy starts in: walks its patrol route in a loop, or stands without one,
/// and hands over to the default active state once it has a target (or at once, while
/// active, for kinds that chase on activation).
class EnemyPatrol : public IEnemyState {
 public:
  static constexpr float PatrolChangeWaypointDistance = 0.5f;

  EnemyPatrol(std::shared_ptr<const EnemyStats> stats, std::vector<pb::Vector3> patrolPoints)
      : _stats(std::move(stats)), _patrolPoints(std::move(patrolPoints)) {}

  bool HasPatrolPoints() const { return !_patrolPoints.empty(); }
  int PatrolPointIndex() const { return _patrolPointIndex; }

  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  std::shared_ptr<const EnemyStats> _stats;
  std::vector<pb::Vector3> _patrolPoints;
  int _patrolPointIndex = -1;
};

}  // namespace planetbot
