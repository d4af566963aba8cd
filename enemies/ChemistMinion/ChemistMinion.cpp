/*
 * Connects the minion to its three states and to the swarm's attack calls. Awake builds the
 * states, OnEnable subscribes to the call, and a call bearing this minion's id switches it to the
 * aim. The remaining overrides play its sounds.
 */
#include "enemies/ChemistMinion/ChemistMinion.h"

#include "enemies/common/EnemyDash.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ChemistMinion);

using namespace dash;

// ---- host ----

void ChemistMinion::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<ChemistMinionChase>(SharedStats(), chill, InstanceID(), true);
  AimState = std::make_shared<ChemistMinionAim>(SharedStats(), chill, _aimLine, _feedback);
  AttackState = std::make_shared<EnemyDashExplodeAttack>(MinionStats(), chill);
}

void ChemistMinion::OnEnable() {
  Enemy::OnEnable();
  _onCallToAttack =
      MinionSwarmManager::OnMinionEnemyCallToAttack.Subscribe([this](int32_t id) { OnCallToAttack(id); });
}

void ChemistMinion::OnDisable() {
  // The subscribed lambda captures this, so the subscription has to end before the minion can go
  // away.
  _onCallToAttack.Reset();
  Enemy::OnDisable();
}

void ChemistMinion::OnCallToAttack(int32_t instanceID) {
  // The event reaches each subscribed minion, so one that isn't named, or isn't active, must
  // ignore it.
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
