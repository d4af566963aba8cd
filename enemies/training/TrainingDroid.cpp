/*
 * Runs a melee enemy as two states that hand over to each other: the chase closes in until the
 * target is in reach and in front, and the attack holds until its clip and cooldown are both over.
 * Awake builds both states once from the same stats, and they are reused for each switch. The
 * states deal no damage themselves; OnAttackHit does, after checking the target afresh.
 */
#include "enemies/training/TrainingDroid.h"

#include "enemies/common/StatsOrDefaults.h"
#include "enemies/core/EnemySensor.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/presentation/Animator.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(TrainingDroid);

namespace {
// False without a target, so code that runs after a true result may dereference Target.
bool InReach(const EnemyContext& c, const TrainingDroidStats& stats, float slack) {
  return c.Target && Vector3Extensions::GroundDistance(c.Enemy->GetPosition(), c.Target->GetPosition()) <=
                         stats.AttackRange + slack;
}
}  // namespace

void TrainingDroidChase::Enter(EnemyContext context) {
  if (context.Animator) context.Animator->SetBool("Move", true);
}

void TrainingDroidChase::Update(EnemyContext context) {
  if (!context.Target) {
    ResetPath(context);  // nothing to chase yet: hold still
    return;
  }
  ChaseTarget(context);
  RotateTowardsTarget(context);
}

void TrainingDroidChase::Exit(EnemyContext context) {
  if (context.Animator) context.Animator->SetBool("Move", false);
  ResetPath(context);
}

void TrainingDroidChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  // The next state is a member of the concrete droid, so under any other host this state stays
  // put.
  auto* droid = dynamic_cast<TrainingDroid*>(&stateManager);
  if (!droid) return;
  // No slack here, unlike at the hit: with a range of 2 m the attack starts within 2 m but still
  // lands at up to 2.5 m.
  if (InReach(context, Droid(), 0) && CheckAttackAngle(context, Droid().AttackAngle))
    stateManager.SwitchState(droid->AttackState);
}

void TrainingDroidAttack::Enter(EnemyContext context) {
  ResetPath(context);
  if (context.Animator) context.Animator->SetTrigger("Attack");
  // The cooldown starts with the clip, not after it, so the two overlap: with 1.2 s of cooldown, a
  // 0.8 s clip holds the state for about 1.2 s and a 2 s clip for about 2 s.
  _cooldownTimer = SimpleTimer::CreateFromSeconds(Droid().AttackCooldown);
}

void TrainingDroidAttack::Update(EnemyContext context) {
  RotateTowardsTarget(context);
}

void TrainingDroidAttack::Exit(EnemyContext /*context*/) {
  _cooldownTimer.reset();
}

void TrainingDroidAttack::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<TrainingDroid*>(&stateManager);
  if (!droid || context.AnimatorAttackState || SimpleTimer::Running(_cooldownTimer)) return;
  stateManager.SwitchState(droid->ChaseState);
}

std::shared_ptr<const EnemyStats> TrainingDroid::SharedStats() const {
  return StatsOrDefaults(_stats);
}

void TrainingDroid::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<TrainingDroidChase>(SharedStats(), chill);
  AttackState = std::make_shared<TrainingDroidAttack>(SharedStats(), chill);
}

// Reach and sight are tested again because the target can move between the start of the clip and
// its hit. The facing angle is not tested again.
void TrainingDroid::OnAttackHit() {
  EnemyContext c = CreateContext();
  const auto& stats = static_cast<const TrainingDroidStats&>(Stats());
  // The clip's swing reaches a little beyond where the droid started it.
  if (!c.Active || !InReach(c, stats, 0.5f) || !EnemyState::LineOfSight(*c.Enemy, *c.Target)) return;
  auto* player = c.Target->GetGameObject().GetComponent<Player>();
  if (!player) return;
  // Counted before the damage is handed over, so the tally does not depend on what the player
  // makes of it.
  ++_hits;
  player->TakeDamage(stats.GetDamage(), PlayerDamageSource::Default);
}

void TrainingDroid::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_MeleeEnemy_Destroyed();
}

}  // namespace planetbot
