/*
 * Runs the droid as two alternating states. The chase state turns it until its pause is over and
 * the target lies within its narrow angle; the shoot state then waits, launches one missile and
 * lets its timer run out before handing back. Awake builds both states once, so their fields carry
 * over between visits, and each transition casts the state manager back to the droid to reach the
 * other state.
 */
#include "enemies/RocketDroid/RocketDroid.h"

#include "enemies/common/StatsOrDefaults.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RocketDroid);

// ---- facing ----

void RocketDroidChase::Enter(EnemyContext) {
  _cooldownTimer = SimpleTimer::CreateFromSeconds(_cooldown);
}

void RocketDroidChase::Update(EnemyContext context) {
  RotateTowardsTarget(context);
}

void RocketDroidChase::Exit(EnemyContext) {
  // Drawn on leaving, so the next Enter has its pause ready; with the default stats it is between
  // 1.25 and 1.75 seconds.
  _cooldown = pb::Random::Range(Droid().MinCooldown, Droid().MaxCooldown);
}

void RocketDroidChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<RocketDroid*>(&stateManager);
  if (!droid || SimpleTimer::Running(_cooldownTimer)) return;
  if (CheckAttackAngle(context, MaxAttackAngle)) stateManager.SwitchState(droid->ShootState);
}

// ---- shoot ----

void RocketDroidShoot::Enter(EnemyContext) {
  // The timer doubles as the mark that this visit has launched; one left from the last visit would
  // block Update.
  _attackTimer.reset();
  _delayTimer = SimpleTimer::CreateFromSeconds(Droid().AttackDelay);
}

void RocketDroidShoot::Update(EnemyContext context) {
  RotateTowardsTarget(context);
  if (SimpleTimer::Running(_delayTimer) || _attackTimer) return;
  if (!CheckAttackAngle(context, MaxAttackAngle)) return;
  Launch(context);
  // Started even when Launch returned early for want of a spawner or target, so the state still
  // ends.
  _attackTimer = SimpleTimer::CreateFromSeconds(Droid().AttackDuration);
}

void RocketDroidShoot::Launch(const EnemyContext& context) {
  auto* spawner = _missileSpawner.Get();
  if (!spawner || !context.Target) return;
  const RocketDroidStats& s = Droid();
  // The disc's y becomes the ground's z: with a dispersion of 3, (0.5, -0.2) lands 1.5 along x and
  // -0.6 along z from the target.
  pb::Vector2 offset = pb::Random::InsideUnitCircle() * s.MissileDispersion;
  pb::Vector3 landing = context.Target->GetPosition() + pb::Vector3{offset.x, 0, offset.y};
  landing.y = 0;
  MissileBossMissileData data;
  data.Damage = s.GetMissileDamage();
  data.Radius = s.MissileDamageRadius;
  data.Speed = s.MissileSpeed;
  data.Origin = spawner->GetTransform().GetPosition();  // the launcher puts its tube's here
  data.Destination = landing;
  data.MaxDistance = MissileMaxDistance;
  spawner->SpawnMissile(data);
}

void RocketDroidShoot::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<RocketDroid*>(&stateManager);
  if (droid && SimpleTimer::Expired(_attackTimer)) stateManager.SwitchState(droid->ChaseState);
}

// ---- host ----

std::shared_ptr<const EnemyStats> RocketDroid::SharedStats() const {
  return StatsOrDefaults(_stats);
}

void RocketDroid::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<RocketDroidChase>(SharedStats(), chill);
  ShootState = std::make_shared<RocketDroidShoot>(SharedStats(), chill, _missileSpawner);
}

}  // namespace planetbot
