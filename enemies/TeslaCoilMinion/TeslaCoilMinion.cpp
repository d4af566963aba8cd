/*
 * Runs the minion as a loop between two states, with the strike itself driven by events. The chase
 * closes in and aims, then the attack state registers the minion with the swarm manager found on
 * the target. That manager's call event sets the strike trigger, and the hit instant confirms the
 * turn, deals the damage and pushes the minion back. Losing range or sight returns it to the
 * chase, which then opens with a pause. The instance id ties registration, call and confirmation
 * together, so all three must use the same one.
 */
#include "enemies/TeslaCoilMinion/TeslaCoilMinion.h"

#include "enemies/common/EnemyDash.h"
#include "enemies/common/StatsOrDefaults.h"
#include "enemies/core/EnemyKnockback.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "player/Player.h"
#include "player/PlayerMovement.h"

namespace planetbot {

PB_REGISTER_COMPONENT(TeslaCoilMinion);

using namespace dash;

namespace {

MinionSwarmManager* ManagerOf(pb::Transform& target) {
  return target.GetGameObject().GetComponent<MinionSwarmManager>();
}

}  // namespace

// ---- chase ----

void TeslaCoilMinionChase::Enter(EnemyContext) {
  _readyToAttack = false;
  _cooldownTimer = SimpleTimer::CreateFromSeconds(_cooldownTime);
}

void TeslaCoilMinionChase::Update(EnemyContext context) {
  // During the pause nothing below runs, so the ready flag stays false and Transition cannot leave
  // the chase.
  if (SimpleTimer::Running(_cooldownTimer)) return;
  SetBool(context, "Move", true);
  if (!context.Target) {
    ResetPath(context);  // nothing to chase yet: hold still
    return;
  }
  // Both conditions are needed: a target within distance but out of sight is still chased, which
  // brings the minion round the obstacle.
  if (GroundDistanceToTarget(context) <= Minion().ChaseDistance &&
      LineOfSight(*context.Enemy, *context.Target)) {
    SetStopped(context, true);
    RotateTowardsTargetV2(context, 0);
    // Once set, the flag holds until the next Enter, even if the target moves out of the angle
    // again.
    if (CheckAttackAngleV2(context, _maxAttackAngle, 0)) _readyToAttack = true;
  } else {
    SetStopped(context, false);
    ChaseTarget(context);
  }
}

void TeslaCoilMinionChase::Exit(EnemyContext context) {
  SetStopped(context, false);
  SetBool(context, "Move", false);
  ResetPath(context);
}

void TeslaCoilMinionChase::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* minion = dynamic_cast<TeslaCoilMinion*>(&stateManager);
  if (!minion || !_readyToAttack) return;
  stateManager.SwitchState(minion->AttackState);
  // The state object is reused, so this value waits for the next Enter: the first chase starts
  // with 0 seconds, later ones with AttackCooldown, 1.5 by default.
  _cooldownTime = Minion().AttackCooldown;
}

// ---- attack ----

void TeslaCoilMinionAttack::Enter(EnemyContext context) {
  // The manager is remembered because Exit must unregister from this same one, even if the target
  // is gone by then.
  _manager = context.Target ? ManagerOf(*context.Target) : nullptr;
  if (auto* manager = _manager.Get()) manager->RegisterEnemy(_instanceID);
}

void TeslaCoilMinionAttack::Update(EnemyContext context) {
  RotateTowardsTargetV2(context, 0);
}

void TeslaCoilMinionAttack::Exit(EnemyContext) {
  if (auto* manager = _manager.Get()) manager->UnregisterEnemy(_instanceID);
  _manager.Reset();
}

void TeslaCoilMinionAttack::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* minion = dynamic_cast<TeslaCoilMinion*>(&stateManager);
  if (!minion) return;
  // AttackRange is wider than the ChaseDistance that starts an attack. With the defaults of 3 and
  // 2, a target at 2.5 metres keeps an attacking minion in place but is still approached by a
  // chasing one, so the states do not flip at a single boundary.
  bool stay = context.Target && GroundDistanceToTarget(context) <= Minion().AttackRange &&
              LineOfSight(*context.Enemy, *context.Target);
  if (!stay) stateManager.SwitchState(minion->ChaseState);
}

// ---- host ----

std::shared_ptr<const TeslaCoilMinionStats> TeslaCoilMinion::MinionStats() const {
  return StatsOrDefaults(_stats);
}

std::shared_ptr<const EnemyStats> TeslaCoilMinion::SharedStats() const {
  return MinionStats();
}

void TeslaCoilMinion::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<TeslaCoilMinionChase>(SharedStats(), chill);
  AttackState = std::make_shared<TeslaCoilMinionAttack>(SharedStats(), chill, InstanceID());
}

void TeslaCoilMinion::Start() {
  Enemy::Start();
  if (auto* agent = NavMeshAgent()) agent->UpdateUpAxis = false;  // the coil stays upright on slopes
}

void TeslaCoilMinion::OnEnable() {
  Enemy::OnEnable();
  _onCallToAttack =
      MinionSwarmManager::OnMinionEnemyCallToAttack.Subscribe([this](int32_t id) { OnCallToAttack(id); });
}

void TeslaCoilMinion::OnDisable() {
  _onCallToAttack.Reset();
  Enemy::OnDisable();
}

void TeslaCoilMinion::OnCallToAttack(int32_t instanceID) {
  // The event is shared by all minions, so each one drops the calls meant for others.
  if (instanceID != InstanceID()) return;
  if (auto* animator = GetAnimator()) animator->SetTrigger("Shoot");
}

void TeslaCoilMinion::OnAttackHit() {
  // A strike can still land after the level ended and the sensor let its target go: then
  // there is no turn to confirm and no one to shock.
  EnemyContext c = CreateContext();
  if (!c.Target) return;
  if (auto* particles = _attackParticles.Get()) particles->Play();
  if (!_meleeManager) _meleeManager = ManagerOf(*c.Target);
  // Confirmed before the range check in DealDamage, so a strike that misses still confirms its
  // turn.
  if (auto* manager = _meleeManager.Get()) manager->ConfirmAttack(InstanceID());
  DealDamage();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_TeslaMinion_Attack();
}

void TeslaCoilMinion::DealDamage() {
  EnemyContext c = CreateContext();
  // The target may have stepped away since the animation began. At exactly AttackRange the shock
  // still lands; beyond it there is neither damage nor recoil.
  if (!c.Target || GroundDistanceToTarget(c) > Minion().AttackRange) return;
  pb::GameObject& target = c.Target->GetGameObject();
  const pb::Vector3 forward = GetTransform().Forward();
  if (auto* player = target.GetComponent<Player>())
    player->TakeDamage(Minion().GetDamage(), PlayerDamageSource::Default);
  if (auto* movement = target.GetComponent<PlayerMovement>()) movement->Knockback(forward);
  // The flag is up only during this push, so that CreateKnockbackState can tell the recoil from a
  // push by others and pick RecoilSpeed. Facing (0, 0, 1) with the default 2.5, the push is (0, 0,
  // -2.5).
  _recoil = true;
  KnockbackMove(forward * -Minion().RecoilVelocity, true);
  _recoil = false;
}

EnemyStateRef TeslaCoilMinion::CreateKnockbackState(const pb::Vector3& knockback) {
  return std::make_shared<EnemyKnockback>(
      knockback, _recoil ? Minion().RecoilSpeed : EnemyStats::KnockbackSpeed, KnockbackCooldown());
}

void TeslaCoilMinion::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_TeslaMinion_Destroyed();
}

}  // namespace planetbot
