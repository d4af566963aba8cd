#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/StateBehaviour.h"

namespace planetbot {

/// On the animated model: turns the hit instants marked in attack clips into calls on the
/// enemy (listeners assigned in content, usually the host's `OnAttackHit`).
class EnemyAnimationEvents : public pb::Component {
 public:
  pb::EventList<> OnAttackHit;
  pb::EventList<> OnMeleeHit;

  void AttackHit() { OnAttackHit.Invoke(); }
  void MeleeHit() { OnMeleeHit.Invoke(); }

  static void Describe(pb::Fields<EnemyAnimationEvents>& f) {
    f.Field("OnAttackHit", &EnemyAnimationEvents::OnAttackHit)
        .Field("OnMeleeHit", &EnemyAnimationEvents::OnMeleeHit);
    f.Method("AttackHit", &EnemyAnimationEvents::AttackHit)
        .Method("MeleeHit", &EnemyAnimationEvents::MeleeHit);
  }
};

/// On the attack states of an enemy's animator: the enemy above the animator knows while an
/// attack animation plays, so its states do not break a strike off.
class EnemyAttackBehaviour : public pb::StateBehaviour {
 public:
  void OnStateEnter(pb::Animator& animator, const pb::AnimatorStateInfo& state) override;
  void OnStateExit(pb::Animator& animator, const pb::AnimatorStateInfo& state) override;
};

}  // namespace planetbot
