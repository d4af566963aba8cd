/*
 * Runs a flame enemy through a loop of three states: chase until the target is near and in sight,
 * aim, then burn and return to the chase. The states hold no pointers to one another; each
 * Transition casts the state manager to FlameDroid and takes the next state from it. Aim and
 * attack drive one shared FlameDroidArea, first for its ground marker and then for its damage.
 */
#include "enemies/FlameMinion/FlameDroid.h"

#include "enemies/common/EnemyDash.h"
#include "enemies/common/StatsOrDefaults.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/navigation/NavMeshAgent.h"

namespace planetbot {

PB_REGISTER_COMPONENT(FlameDroid);

using namespace dash;

// ---- chase ----

void FlameDroidChase::Enter(EnemyContext context) {
  SetBool(context, "Move", true);
}

void FlameDroidChase::Update(EnemyContext context) {
  RotateUp(context);
  if (!context.Target) {
    ResetPath(context);  // nothing to chase yet: hold still
    return;
  }
  ChaseTarget(context);
}

void FlameDroidChase::Exit(EnemyContext context) {
  SetBool(context, "Move", false);
  ResetPath(context);
}

void FlameDroidChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<FlameDroid*>(&stateManager);
  if (!droid || !context.Target) return;
  // The limit itself counts as near here, while aiming gives up on range only beyond it, so a
  // target at exactly AttackDistance does not flip the enemy between the two states.
  if (GroundDistanceToTarget(context) <= Flame().AttackDistance &&
      LineOfSight(*context.Enemy, *context.Target))
    stateManager.SwitchState(droid->AimState);
}

// ---- aim ----

void FlameDroidAim::Enter(EnemyContext context) {
  SetStopped(context, true);
  // A timer left from an earlier visit could already have run out and would start the flames at
  // once, without a marker.
  _aimTimer.reset();
}

void FlameDroidAim::Update(EnemyContext context) {
  RotateTowardsTargetV2(context, 0);
  if (SimpleTimer::Running(_cooldownTimer) || !context.Target) return;
  auto* area = _attackArea.Get();
  if (!_aimTimer) {
    SetBool(context, "Aim", true);
    if (area) area->ShowAim();
    _aimTimer = SimpleTimer::CreateFromSeconds(Flame().GetAimTime());
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_FlameEnemy_Aim();
  } else if (area && _aimTimer->RemainingTime() < area->HideAimAnimationDuration()) {
    // Reached on each frame of the last stretch, 0.05 * 2 * 2 = 0.2 seconds with the area's
    // defaults; HideAim ignores the calls after the first.
    area->HideAim(true);  // the marker blinks out as the aim ends
  }
}

void FlameDroidAim::Exit(EnemyContext context) {
  SetStopped(context, false);
  SetBool(context, "Aim", false);
  // Cuts the marker when an aim is broken off; once the final blink has begun this does nothing
  // and the blink plays out.
  if (auto* area = _attackArea.Get()) area->HideAim(false);
}

void FlameDroidAim::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<FlameDroid*>(&stateManager);
  if (!droid) return;
  if (SimpleTimer::Expired(_aimTimer)) {
    stateManager.SwitchState(droid->AttackState);
    // Counted from the start of the flames, so their length is added: a cooldown of 2 and an
    // attack of 3 seconds give 5, which leaves 2 after the flames. A broken-off aim starts no
    // cooldown.
    _cooldownTimer = SimpleTimer::CreateFromSeconds(Flame().CooldownTime + Flame().AttackTime);
  } else if (!context.Target || !LineOfSight(*context.Enemy, *context.Target)) {
    stateManager.SwitchState(droid->ChaseState);
  } else if (!_aimTimer && GroundDistanceToTarget(context) > Flame().AttackDistance) {
    stateManager.SwitchState(droid->ChaseState);
  }
}

// ---- attack ----

void FlameDroidAttack::Enter(EnemyContext context) {
  SetBool(context, "Attack", true);
  SetStopped(context, true);
  if (auto* muzzle = _muzzle.Get()) muzzle->StartFire();
  if (auto* area = _attackArea.Get()) area->StartDamage();
  _attackTimer = SimpleTimer::CreateFromSeconds(_stats->AttackTime);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_FlameEnemy_Attack();
}

void FlameDroidAttack::Exit(EnemyContext context) {
  SetStopped(context, false);
  SetBool(context, "Attack", false);
  if (auto* muzzle = _muzzle.Get()) muzzle->StopFire();
  if (auto* area = _attackArea.Get()) area->StopDamage();
}

void FlameDroidAttack::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<FlameDroid*>(&stateManager);
  if (droid && SimpleTimer::Expired(_attackTimer)) stateManager.SwitchState(droid->ChaseState);
}

// ---- host ----

std::shared_ptr<const FlameDroidStats> FlameDroid::FlameStats() const {
  return StatsOrDefaults(_stats);
}

void FlameDroid::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  // SharedStats() returns FlameStats() here, which is what makes the cast to FlameDroidStats
  // inside the chase and aim states valid.
  ChaseState = std::make_shared<FlameDroidChase>(SharedStats(), chill);
  AimState = std::make_shared<FlameDroidAim>(SharedStats(), chill, _attackArea);
  AttackState = std::make_shared<FlameDroidAttack>(FlameStats(), _attackArea, _muzzle);
}

void FlameDroid::Start() {
  Enemy::Start();
  if (auto* agent = NavMeshAgent()) agent->UpdateUpAxis = false;
}

void FlameDroid::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_FlameEnemy_Destroyed();
}

}  // namespace planetbot
