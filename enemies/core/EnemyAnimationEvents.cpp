/*
 * Registers both types with the engine and lets the animator's attack states set and clear the
 * host's attack flag, which reaches its AI states through `EnemyContext::AnimatorAttackState`.
 */
#include "enemies/core/EnemyAnimationEvents.h"

#include "enemies/core/Enemy.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/presentation/Animator.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemyAnimationEvents);
PB_REGISTER_STATE_BEHAVIOUR(EnemyAttackBehaviour);

namespace {
// The animator may sit on a child of the host; without a host the callbacks do nothing.
Enemy* HostOf(pb::Animator& animator) {
  return animator.GetGameObject().GetComponentInParent<Enemy>(true);
}
}  // namespace

void EnemyAttackBehaviour::OnStateEnter(pb::Animator& animator, const pb::AnimatorStateInfo& /*state*/) {
  if (auto* enemy = HostOf(animator)) enemy->SetAnimatorAttackState(true);
}

void EnemyAttackBehaviour::OnStateExit(pb::Animator& animator, const pb::AnimatorStateInfo& /*state*/) {
  if (auto* enemy = HostOf(animator)) enemy->SetAnimatorAttackState(false);
}

}  // namespace planetbot
