/*
 * Keeps a confused enemy walking from one random mesh point to the next. `Enter` sets the agent's
 * speeds and starts the timer, `Update` picks a new point once the last is nearly reached, and
 * `Transition` ends the state.
 */
#include "enemies/core/EnemyConfuse.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"

namespace planetbot {

void EnemyConfuse::Enter(EnemyContext context) {
  if (auto* agent = context.NavMeshAgent) {
    agent->AutoBraking = false;
    agent->StoppingDistance = 0;
    agent->Speed = _stats->ConfuseSpeed();
    agent->AngularSpeed = _stats->ConfuseAngularSpeed();
  }
  _confuseTimer = SimpleTimer::CreateFromSeconds(_duration);
  _destination.reset();
}

void EnemyConfuse::Update(EnemyContext context) {
  auto* agent = context.NavMeshAgent;
  if (!agent || !agent->IsActiveAndEnabled() || !agent->IsOnNavMesh()) return;
  // While a path is pending, the remaining distance says nothing reliable about the new point, so
  // the enemy waits.
  if (_destination && (agent->PathPending() || agent->RemainingDistance() > UpdatePositionDistance)) return;
  pb::Vector3 wanted = context.Enemy->GetPosition() + pb::Random::InsideUnitSphere() * _stats->ConfuseRange();
  pb::NavMeshHit hit;
  if (!pb::NavMesh::SamplePosition(wanted, hit, 1)) return;  // the next frame tries again
  _destination = hit.Position;
  agent->SetDestination(hit.Position);
}

void EnemyConfuse::Exit(EnemyContext context) {
  auto* agent = context.NavMeshAgent;
  if (agent && agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) agent->ResetPath();
}

// Goes straight to the active state: the host starts its own confuse timer after this one, so
// `SwitchToDefaultState` could find it still running and confuse the enemy again.
void EnemyConfuse::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  if (context.Target && SimpleTimer::Expired(_confuseTimer))
    stateManager.SwitchState(stateManager.DefaultActiveState());
}

}  // namespace planetbot
