/*
 * Walks an enemy's agent to a spot from which its target is in reach and in sight. Update sets the
 * speeds, then lets RefreshDestination decide whether the kept spot still holds; the agent gets a
 * destination only when the spot was chosen anew. Enter forgets the spot and Exit resets the path.
 * InReachAndSight tests where the enemy stands now, while IsValidAttackPosition tests a spot it
 * may not have reached yet.
 */
#include "enemies/common/EnemyFiringSpotChase.h"

#include "enemies/core/EnemyContext.h"
#include "enemies/core/EnemyContextCalls.h"
#include "enemies/core/EnemyStrafing.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/presentation/Animator.h"

namespace planetbot {

bool InReachAndSight(const EnemyContext& context, float distance) {
  if (!context.Target) return false;
  return Vector3Extensions::GroundDistance(context.Enemy->GetPosition(), context.Target->GetPosition()) <=
             distance &&
         EnemyState::LineOfSight(*context.Enemy, *context.Target);
}

void EnemyFiringSpotChase::Enter(EnemyContext context) {
  if (context.Animator) context.Animator->SetBool("Move", true);
  _destination.reset();
}

void EnemyFiringSpotChase::Update(EnemyContext context) {
  RotateUp(context);
  if (auto* agent = context.NavMeshAgent) {
    // Worked out anew each frame, so a chill that starts or ends during the chase changes both
    // speeds at once.
    float m = context.Chilled ? _chillSpeedModifier : 1;
    agent->Speed = m * _stats->GetChaseSpeed();
    agent->AngularSpeed = m * _stats->GetChaseAngularSpeed();
  }
  if (!context.Target) {
    ResetPath(context);  // nothing to walk towards yet: hold still
    return;
  }
  if (RefreshDestination(context) && OnMesh(context)) context.NavMeshAgent->SetDestination(*_destination);
}

void EnemyFiringSpotChase::Exit(EnemyContext context) {
  if (context.Animator) context.Animator->SetBool("Move", false);
  ResetPath(context);
}

bool EnemyFiringSpotChase::IsValidAttackPosition(const EnemyContext& context,
                                                 const pb::Vector3& position) const {
  if (!context.Target) return false;
  pb::Vector3 target = context.Target->GetPosition();
  return Vector3Extensions::GroundDistance(position, target) <= StartAttackDistance() &&
         LineOfSight(position, target);
}

// Returns true when `_destination` was chosen anew. It dereferences the target, so the caller must
// have ruled out a null one.
bool EnemyFiringSpotChase::RefreshDestination(const EnemyContext& context) {
  if (_destination && IsValidAttackPosition(context, *_destination)) return false;
  pb::Vector3 spot;
  auto* strafing = EnemyStrafing::Instance();
  if (strafing && strafing->FindStrafPosition(*context.Enemy, *context.Target, StartAttackDistance(), spot))
    _destination = spot;
  else
    _destination = context.Target->GetPosition();
  return true;
}

}  // namespace planetbot
