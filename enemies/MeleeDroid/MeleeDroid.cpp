/*
 * Runs a close-combat enemy that alternates between chasing and waiting for a turn to strike. The
 * attack state registers the droid's id with the swarm manager found on the target. The manager's
 * call comes back as an event, which triggers the strike animation; while that plays, both states
 * hold the droid still. The clip's hit instant then reaches `OnAttackHit`, which confirms the turn
 * and deals the damage.
 */
#include "enemies/MeleeDroid/MeleeDroid.h"

#include "enemies/common/StatsOrDefaults.h"
#include "enemies/core/EnemyContextCalls.h"
#include "enemies/core/EnemySensor.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/presentation/Animator.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MeleeDroid);

namespace {

// Agents do not collide with the robot: a droid closing in stops where its body meets the
// robot's (with a hand's breadth between), rather than walking into it, well within its reach.
constexpr float CloseInDistance = 1.25f;

MeleeSwarmManager* ManagerOf(pb::Transform& target) {
  return target.GetGameObject().GetComponent<MeleeSwarmManager>();
}

}  // namespace

// Shared by both states. Dropping the path inside 1.25 m is what halts the agent; beyond that the
// chase is renewed on each call.
void CloseIn(const EnemyState& state, const EnemyContext& c) {
  if (c.Target && GroundDistanceToTarget(c) <= CloseInDistance) {
    state.ResetPath(c);
    return;
  }
  state.ChaseTarget(c);
}

// ---- chase ----

void MeleeDroidChase::Enter(EnemyContext context) {
  if (context.Animator) context.Animator->SetBool("Move", true);
}

void MeleeDroidChase::Update(EnemyContext context) {
  if (context.AnimatorAttackState) {
    SetStopped(context, true);
    return;
  }
  SetStopped(context, false);
  if (!context.Target) {
    ResetPath(context);  // nothing to chase yet: hold still
    return;
  }
  CloseIn(*this, context);
}

// Leaves neither a stop flag nor an old path behind for the next state.
void MeleeDroidChase::Exit(EnemyContext context) {
  SetStopped(context, false);
  if (context.Animator) context.Animator->SetBool("Move", false);
  ResetPath(context);
}

// Needs both nearness and a clear view, so a droid behind a wall keeps chasing however close it
// is.
void MeleeDroidChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<MeleeDroid*>(&stateManager);
  if (!droid || !context.Target) return;
  if (GroundDistanceToTarget(context) <= Droid().StartAttackDistance &&
      LineOfSight(*context.Enemy, *context.Target))
    stateManager.SwitchState(droid->AttackState);
}

// ---- attack ----

void MeleeDroidAttack::Enter(EnemyContext context) {
  // Kept so that `Exit` unregisters from the same manager, even if the context's target has
  // changed by then.
  _manager = context.Target ? ManagerOf(*context.Target) : nullptr;
  if (auto* manager = _manager.Get()) manager->RegisterEnemy(_instanceID);
}

void MeleeDroidAttack::Update(EnemyContext context) {
  if (context.AnimatorAttackState) {
    SetStopped(context, true);
    RotateTowardsTarget(context);
    return;
  }
  SetStopped(context, false);
  CloseIn(*this, context);  // while it waits for its turn
}

void MeleeDroidAttack::Exit(EnemyContext context) {
  SetStopped(context, false);
  if (auto* manager = _manager.Get()) manager->UnregisterEnemy(_instanceID);
  _manager.Reset();
}

void MeleeDroidAttack::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<MeleeDroid*>(&stateManager);
  // A strike in progress is never cut off by the target stepping away; the distance is judged once
  // it ends.
  if (!droid || context.AnimatorAttackState) return;
  // The stop distance exceeds the start distance to prevent flicker: with the defaults 3.5 and
  // 4.5, at 4 m a chaser keeps chasing and an attacker keeps attacking.
  bool stay = context.Target && GroundDistanceToTarget(context) <= Droid().StopAttackDistance &&
              LineOfSight(*context.Enemy, *context.Target);
  if (!stay) stateManager.SwitchState(droid->ChaseState);
}

// ---- host ----

std::shared_ptr<const EnemyStats> MeleeDroid::SharedStats() const {
  return StatsOrDefaults(_stats);
}

// Creates the states once; until this has run, `DefaultActiveState` answers a null state.
void MeleeDroid::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<MeleeDroidChase>(SharedStats(), chill);
  AttackState = std::make_shared<MeleeDroidAttack>(SharedStats(), chill, InstanceID());
}

void MeleeDroid::OnEnable() {
  Enemy::OnEnable();
  // The event is static, so every enabled droid hears every call; `OnCallToAttack` drops those
  // with another id.
  _onCallToAttack =
      MeleeSwarmManager::OnMeleeEnemyCallToAttack.Subscribe([this](int32_t id) { OnCallToAttack(id); });
}

void MeleeDroid::OnDisable() {
  _onCallToAttack.Reset();
  Enemy::OnDisable();
}

void MeleeDroid::OnCallToAttack(int32_t instanceID) {
  if (instanceID != InstanceID()) return;
  if (auto* animator = GetAnimator()) animator->SetTrigger("Attack");
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_MeleeEnemy_Attack_Started();
}

// The turn is confirmed before the range check, so a miss counts as a taken turn too: at 2.5 m
// with the default range of 2, the manager is told but no damage is dealt.
void MeleeDroid::OnAttackHit() {
  EnemyContext c = CreateContext();
  if (!c.Target) return;
  // Looked up at the first hit and then kept, apart from the attack state's own handle, which is
  // cleared on its exit.
  if (!_meleeManager) _meleeManager = ManagerOf(*c.Target);
  if (auto* manager = _meleeManager.Get()) manager->ConfirmAttack(InstanceID());
  if (GroundDistanceToTarget(c) > Droid().AttackRange) return;
  auto* player = c.Target->GetGameObject().GetComponent<Player>();
  if (!player) return;
  player->TakeDamage(Droid().GetDamage(), PlayerDamageSource::Default);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_MeleeEnemy_Attack_Hit();
}

void MeleeDroid::KnockbackAnimate(const EnemyDamage& damage) {
  auto* animator = GetAnimator();
  if (!animator) return;
  // The threshold itself counts as large: a push of (0, 0, 4) meets the default 4. Smaller pushes
  // pick one of two light staggers at random.
  if (pb::Vec3::Magnitude(damage.Knockback) >= _largeKnockbackThreshold)
    animator->SetTrigger("KnockbackLarge");
  else
    animator->SetTrigger(pb::Random::Range(0, 2) == 0 ? "KnockbackV1" : "KnockbackV2");
}

void MeleeDroid::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_MeleeEnemy_Destroyed();
}

}  // namespace planetbot
