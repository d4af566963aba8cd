/*
 * Runs the ranged minion as a chase state and an attack state that swap on reach and sight of the
 * target. The attack state waits out its timers, turns and triggers the clip; the projectile
 * leaves only when the clip calls OnAttackHit. Awake must have run before DefaultActiveState can
 * return a state, since it creates both.
 */
#include "enemies/RangedMinion/RangedMinion.h"

#include <optional>

#include "enemies/common/StatsOrDefaults.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/presentation/Animator.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RangedMinion);

void RangedMinionChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* minion = dynamic_cast<RangedMinion*>(&stateManager);
  if (minion && InReachAndSight(context, Minion().StartAttackDistance))
    stateManager.SwitchState(minion->AttackState);
}

void RangedMinionAttack::Enter(EnemyContext) {
  // Drawn anew on each entry, 0.15 to 0.75 seconds by default. With 1 second of cooldown left and
  // 0.4 drawn, the shot still waits the full second.
  _aimTimer = SimpleTimer::CreateFromSeconds(pb::Random::Range(Minion().MinAimTime, Minion().MaxAimTime));
}

void RangedMinionAttack::Update(EnemyContext context) {
  RotateTowardsTargetV2(context, 0);
  if (SimpleTimer::Running(_cooldownTimer) || SimpleTimer::Running(_aimTimer)) return;
  if (!CheckAttackAngleV2(context, _maxAttackAngle, 0)) return;
  if (context.Animator) context.Animator->SetTrigger("Shoot");
  _cooldownTimer = SimpleTimer::CreateFromSeconds(Minion().CooldownTime);
}

void RangedMinionAttack::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* minion = dynamic_cast<RangedMinion*>(&stateManager);
  // An attack in the animator finishes before the minion may walk off. After that the gap between
  // 12 and 13 metres keeps it from switching back and forth at the edge.
  if (!minion || context.AnimatorAttackState) return;
  if (!InReachAndSight(context, Minion().StopAttackDistance)) stateManager.SwitchState(minion->ChaseState);
}

std::shared_ptr<const EnemyStats> RangedMinion::SharedStats() const {
  return StatsOrDefaults(_stats);
}

void RangedMinion::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<RangedMinionChase>(SharedStats(), chill);
  AttackState = std::make_shared<RangedMinionAttack>(SharedStats(), chill);
}

void RangedMinion::Start() {
  Enemy::Start();
  if (auto* agent = NavMeshAgent()) agent->UpdateUpAxis = false;
}

void RangedMinion::OnAttackHit() {
  if (auto* spawner = _projectileSpawner.Get())
    spawner->SpawnProjectile(Minion().GetDamage(), Minion().ProjectileSpeed, std::optional<int32_t>());
  // Outside the spawner check, so the sound plays even when no spawner is set.
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_LaserMinion_Shoot();
}

void RangedMinion::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_LaserMinion_Destroyed();
}

}  // namespace planetbot
