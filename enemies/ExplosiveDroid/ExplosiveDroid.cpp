/*
 * Drives the droid from chase to aim to dash. The chase runs until the target is within attack
 * distance and in sight; the aim then stands still on a timer and leaves for the attack or back to
 * the chase. The states reach each other through the host, which they get by casting the state
 * manager to ExplosiveDroid. Awake builds the states and hands the aim its line and sound.
 */
#include "enemies/ExplosiveDroid/ExplosiveDroid.h"

#include "enemies/common/EnemyDash.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/presentation/Animator.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ExplosiveDroid);

using namespace dash;

// ---- chase ----

void ExplosiveDroidChase::Enter(EnemyContext context) {
  SetBool(context, "Move", true);
}

void ExplosiveDroidChase::Update(EnemyContext context) {
  if (!context.Target) {
    ResetPath(context);  // nothing to chase yet: hold still
    return;
  }
  ChaseTarget(context);
}

void ExplosiveDroidChase::Exit(EnemyContext context) {
  SetBool(context, "Move", false);
  ResetPath(context);
}

void ExplosiveDroidChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<ExplosiveDroid*>(&stateManager);
  if (!droid || !context.Target) return;
  // The distance is compared first, so the sight test runs only for a target already in range.
  if (GroundDistanceToTarget(context) <= Droid().AttackDistance &&
      LineOfSight(*context.Enemy, *context.Target))
    stateManager.SwitchState(droid->AimState);
}

// ---- aim ----

void ExplosiveDroidAim::Enter(EnemyContext context) {
  // The same state object serves each aim, so the result of the former one has to be cleared.
  _attack = false;
  SetStopped(context, true);
  SetBool(context, "Aim", true);
  _aimTimer = SimpleTimer::CreateFromSeconds(Droid().GetAimTime());
  if (auto* line = _aimLine.Get())
    if (context.Target) line->Show(*context.Target);
  if (auto* feedback = _feedback.Get()) feedback->Play();
}

void ExplosiveDroidAim::Update(EnemyContext context) {
  if (auto* line = _aimLine.Get())
    if (_aimTimer && _aimTimer->RemainingTime() < line->HideAimAnimationDuration()) line->Hide(true);
  // Without sight the droid keeps its last facing instead of following the target behind cover.
  if (context.Target && LineOfSight(*context.Enemy, *context.Target)) RotateTowardsTarget(context);
}

void ExplosiveDroidAim::Exit(EnemyContext context) {
  SetStopped(context, false);
  SetBool(context, "Aim", false);
  // Covers an aim broken off before Update came to hide the line.
  if (auto* line = _aimLine.Get()) line->Hide(false);
  // The sound is cut only when the aim didn't lead to the attack; otherwise it plays on into the
  // dash.
  if (!_attack)
    if (auto* feedback = _feedback.Get()) feedback->Stop();
}

void ExplosiveDroidAim::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<ExplosiveDroid*>(&stateManager);
  if (!droid) return;
  // _attack is passed along for LeaveAim to set; this class itself only clears it.
  LeaveAim(context, stateManager, _aimTimer, _attack, droid->AttackState, droid->ChaseState);
}

// ---- host ----

void ExplosiveDroid::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  // The chase and the aim cast their stats to ExplosiveDroidStats without a check, so
  // SharedStats() has to supply that type.
  ChaseState = std::make_shared<ExplosiveDroidChase>(SharedStats(), chill);
  AimState = std::make_shared<ExplosiveDroidAim>(SharedStats(), chill, _aimLine, _feedback);
  AttackState = std::make_shared<EnemyDashExplodeAttack>(DroidStats(), chill);
}

void ExplosiveDroid::PlayExplosionFeedback() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ExplosiveEnemy_Explode();
}

void ExplosiveDroid::KnockbackAnimate(const EnemyDamage&) {
  // The integer range leaves out its upper end, so the draw is 0 or 1 and picks one of two
  // triggers.
  if (auto* animator = GetAnimator())
    animator->SetTrigger(pb::Random::Range(0, 2) == 0 ? "KnockbackV1" : "KnockbackV2");
}

void ExplosiveDroid::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ExplosiveEnemy_Destroyed();
}

}  // namespace planetbot
