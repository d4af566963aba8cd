/*
 * Runs the ranged droid as two states, chase and attack, that swap on reach and sight of the
 * target. The attack state only turns the droid and triggers the animation; the shots leave later,
 * when the clip calls OnAttackHit. Both states are built in Awake from the droid's stats, which
 * they cast back to RangedDroidStats.
 */
#include "enemies/RangedDroid/RangedDroid.h"

#include "enemies/common/StatsOrDefaults.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/presentation/Animator.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RangedDroid);

void RangedDroidChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<RangedDroid*>(&stateManager);
  // The start distance is shorter than the stop distance, so a droid does not flicker between
  // states: with the defaults of 3.5 and 4.5, one at 4 metres in sight keeps whichever state it is
  // in.
  if (droid && InReachAndSight(context, Droid().StartAttackDistance))
    stateManager.SwitchState(droid->AttackState);
}

void RangedDroidAttack::Enter(EnemyContext context) {
  if (context.Animator) context.Animator->SetBool("AttackV2", Droid().AttackVersion2);
}

void RangedDroidAttack::Update(EnemyContext context) {
  RotateTowardsTargetV2(context, 0);
  if (SimpleTimer::Running(_cooldownTimer)) return;
  if (!CheckAttackAngleV2(context, _maxAttackAngle, 0)) return;
  if (context.Animator) context.Animator->SetTrigger("Attack");
  // Counts from the trigger, not from the shot, and Enter does not reset it, so leaving and
  // returning cannot shorten the wait.
  _cooldownTimer = SimpleTimer::CreateFromSeconds(Droid().GetCooldownTime());
}

void RangedDroidAttack::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<RangedDroid*>(&stateManager);
  // Holds the state while the animator's attack state is set, even if the target is already out of
  // reach.
  if (!droid || context.AnimatorAttackState) return;
  if (!InReachAndSight(context, Droid().StopAttackDistance)) stateManager.SwitchState(droid->ChaseState);
}

std::shared_ptr<const EnemyStats> RangedDroid::SharedStats() const {
  return StatsOrDefaults(_stats);
}

void RangedDroid::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<RangedDroidChase>(SharedStats(), chill);
  AttackState = std::make_shared<RangedDroidAttack>(SharedStats(), chill);
}

void RangedDroid::Start() {
  Enemy::Start();
  if (auto* agent = NavMeshAgent()) agent->UpdateUpAxis = false;
}

void RangedDroid::OnAttackHit() {
  const RangedDroidStats& s = Droid();
  if (!s.AttackVersion2) {
    SpawnProjectile(std::nullopt);
  } else {
    // Starts one step to the negative side: the defaults of 3 shots and 15 degrees give -15, 0 and
    // 15.
    for (int32_t i = 0; i < s.ProjectileCount; ++i)
      SpawnProjectile(-s.SpreadAngle + static_cast<float>(i) * s.SpreadAngle);
  }
  // A droid without muzzles still sounds its volley: the content test refuses such templates.
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_RangedEnemy_Shoot();
  OnShoot.Invoke();
}

void RangedDroid::SpawnProjectile(std::optional<float> angle) {
  // Also guards the modulo below against dividing by zero.
  if (_muzzles.empty()) return;
  if (_muzzleIndex >= static_cast<int32_t>(_muzzles.size())) _muzzleIndex = 0;
  if (auto* muzzle = _muzzles[static_cast<size_t>(_muzzleIndex)].Get()) {
    if (angle)
      muzzle->SpawnProjectile(Droid().GetDamage(), Droid().GetProjectileSpeed(), *angle);
    else
      muzzle->SpawnProjectile(Droid().GetDamage(), Droid().GetProjectileSpeed(), std::optional<int32_t>());
  }
  // Advances even when the muzzle's handle is empty, so one missing muzzle skips its own shot and
  // does not block the rest.
  _muzzleIndex = (_muzzleIndex + 1) % static_cast<int32_t>(_muzzles.size());
}

void RangedDroid::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_RangedEnemy_Destroyed();
}

}  // namespace planetbot
