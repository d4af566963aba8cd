/*
 * Leads the agent round the patrol points by index, where -1 means none has been chosen yet;
 * without points only Transition has any effect.
 */
#include "enemies/core/EnemyPatrol.h"

#include "enemies/core/EnemyContextCalls.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/presentation/Animator.h"

namespace planetbot {

void EnemyPatrol::Enter(EnemyContext context) {
  if (!HasPatrolPoints()) return;
  if (context.Animator) context.Animator->SetBool("Move", true);
  if (auto* agent = context.NavMeshAgent) {
    agent->Speed = _stats->PatrolSpeed();
    agent->AngularSpeed = _stats->PatrolAngularSpeed();
  }
}

void EnemyPatrol::Update(EnemyContext context) {
  if (!HasPatrolPoints() || !OnMesh(context)) return;
  auto* agent = context.NavMeshAgent;
  // While a path is pending its distance is not consulted, so a waypoint is not skipped on a
  // reading from before the path exists.
  if (_patrolPointIndex == -1 ||
      (!agent->PathPending() && agent->RemainingDistance() < PatrolChangeWaypointDistance)) {
    // From -1 the first step gives 0; with three points, 2 wraps to (2 + 1) % 3 = 0.
    _patrolPointIndex = (_patrolPointIndex + 1) % static_cast<int>(_patrolPoints.size());
    agent->SetDestination(_patrolPoints[_patrolPointIndex]);
  }
}

void EnemyPatrol::Exit(EnemyContext context) {
  if (!HasPatrolPoints()) return;
  if (context.Animator) context.Animator->SetBool("Move", false);
  if (OnMesh(context)) context.NavMeshAgent->ResetPath();
}

void EnemyPatrol::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  if (context.Target || (_stats->ChaseOnActive && context.Active)) stateManager.SwitchToDefaultState();
}

}  // namespace planetbot
