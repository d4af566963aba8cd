#include "enemies/ChemistMinion/ChemistMinion.h"

#include "enemies/common/EnemyDash.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ChemistMinion);

using namespace dash;

// ---- chase ----

void ChemistMinionChase::Enter(EnemyContext context) {
  SetBool(context, "Move", true);
  _swarmManager =
      context.Target ? context.Target->GetGameObject().GetComponent<MinionSwarmManager>() : nullptr;
}

void ChemistMinionChase::Update(EnemyContext context) {
  if (!context.Target) {
    ResetPath(context);  // nothing to chase yet: hold still
    return;
  }
  if (!_swarmManager) _swarmManager = context.Target->GetGameObject().GetComponent<MinionSwarmManager>();
  ChaseTarget(context);
  auto* manager = _swarmManager.Get();
  if (GroundDistanceToTarget(context) <= Minion().AttackDistance &&
      LineOfSight(*context.Enemy, *context.Target)) {
    if (manager) manager->RegisterEnemy(_instanceID);
    SetStopped(context, true);
  } else {
    if (manager) manager->UnregisterEnemy(_instanceID);
    SetStopped(context, false);
  }
}

void ChemistMinionChase::Exit(EnemyContext context) {
  SetBool(context, "Move", false);
  SetStopped(context, false);
  ResetPath(context);
  if (auto* manager = _swarmManager.Get()) manager->UnregisterEnemy(_instanceID);
}

// ---- aim ----

void ChemistMinionAim::Enter(EnemyContext context) {
  _attack = false;
  SetStopped(context, true);
  _aimTimer.reset();
  if (auto* feedback = _feedback.Get()) feedback->Play();
}

void ChemistMinionAim::Update(EnemyContext context) {
  RotateTowardsTarget(context);
  if (_aimTimer) {
    if (auto* line = _aimLine.Get())
      if (_aimTimer->RemainingTime() < line->HideAimAnimationDuration()) line->Hide(true);
  } else if (CheckAttackAngle(context, 1)) {
    _aimTimer = SimpleTimer::CreateFromSeconds(Minion().GetAimTime());
    if (auto* line = _aimLine.Get()) line->Show(*context.Target);
  }
}

void ChemistMinionAim::Exit(EnemyContext context) {
  SetStopped(context, false);
  if (auto* line = _aimLine.Get()) line->Hide(false);
  if (!_attack)
    if (auto* feedback = _feedback.Get()) feedback->Stop();
}

void ChemistMinionAim::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* minion = dynamic_cast<ChemistMinion*>(&stateManager);
  if (!minion) return;
  LeaveAim(context, stateManager, _aimTimer, _attack, minion->AttackState, minion->ChaseState);
}

// ---- host ----

void ChemistMinion::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<ChemistMinionChase>(SharedStats(), chill, InstanceID());
  AimState = std::make_shared<ChemistMinionAim>(SharedStats(), chill, _aimLine, _feedback);
  AttackState = std::make_shared<EnemyDashExplodeAttack>(MinionStats(), chill);
}

void ChemistMinion::OnEnable() {
  Enemy::OnEnable();
  _onCallToAttack =
      MinionSwarmManager::OnMinionEnemyCallToAttack.Subscribe([this](int32_t id) { OnCallToAttack(id); });
}

void ChemistMinion::OnDisable() {
  _onCallToAttack.Reset();
  Enemy::OnDisable();
}

void ChemistMinion::OnCallToAttack(int32_t instanceID) {
  if (instanceID != InstanceID() || !Active()) return;
  SwitchState(AimState);
}

void ChemistMinion::PlayExplosionFeedback() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistMinion_Explode();
}

void ChemistMinion::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistMinion_Destroyed();
}

}  // namespace planetbot
