/*
 * Chases the target, starts an attack clip at close range and kills the droid at the clip's hit
 * instant. OnAttackHit deals the fatal damage through EnemyHealth, and OnEnemyDestroy then leaves
 * the cloud behind. The attack state has no transition of its own, so the way back to the chase is
 * closed once it begins.
 */
#include "enemies/SplashDroid/SplashDroid.h"

#include <limits>

#include "enemies/common/EnemyDash.h"
#include "enemies/common/StatsOrDefaults.h"
#include "enemies/core/EnemyHealth.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SplashDroid);

using namespace dash;

// ---- chase ----

void SplashDroidChase::Enter(EnemyContext context) {
  SetBool(context, "Move", true);
}

void SplashDroidChase::Update(EnemyContext context) {
  if (!context.Target) {
    ResetPath(context);  // nothing to chase yet: hold still
    return;
  }
  ChaseTarget(context);
}

void SplashDroidChase::Exit(EnemyContext context) {
  SetBool(context, "Move", false);
  ResetPath(context);
}

void SplashDroidChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<SplashDroid*>(&stateManager);
  if (!droid || !context.Target) return;
  // The cheap distance test comes first, so line of sight is checked just for targets already near
  // enough. The null check above must stay ahead of both dereferences.
  if (GroundDistanceToTarget(context) <= Droid().AttackDistance &&
      LineOfSight(*context.Enemy, *context.Target))
    stateManager.SwitchState(droid->AttackState);
}

// ---- attack ----

void SplashDroidAttack::Enter(EnemyContext context) {
  SetBool(context, "Attack", true);  // stays set: the clip loops until the droid is gone
}

void SplashDroidAttack::Update(EnemyContext context) {
  RotateTowardsTarget(context);
}

// ---- host ----

std::shared_ptr<const EnemyStats> SplashDroid::SharedStats() const {
  return StatsOrDefaults(_stats);
}

void SplashDroid::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<SplashDroidChase>(SharedStats(), chill);
  AttackState = std::make_shared<SplashDroidAttack>(SharedStats(), chill);
}

void SplashDroid::OnAttackHit() {
  // With no target at the hit instant the droid survives this pass; as the clip loops, a later hit
  // can still end it.
  if (!Sensor() || !Sensor()->HasTarget()) return;
  if (auto* health = GetComponent<EnemyHealth>())
    health->TakeDamage(
        EnemyDamage(std::numeric_limits<float>::max(), {0, 1, 0}, EnemyDamageSource::Self, {0, 0, 0}, 0));
}

void SplashDroid::OnEnemyDestroy() {
  if (!_splashAreaTemplate.IsSet()) return;
  pb::Transform& t = GetTransform();
  // The cloud is instantiated with the droid's position and rotation, which must be read while the
  // droid still exists.
  pb::Engine::Current().Instantiate(_splashAreaTemplate, t.GetPosition(), t.GetRotation());
}

}  // namespace planetbot
