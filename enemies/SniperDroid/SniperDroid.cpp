/*
 * Runs the droid as a state machine: chase to a firing spot, aim, then one shot or a laser
 * depending on `ContinuousLaser`, and back to the chase. The state objects are built in Awake and
 * reused, so Enter clears timers left from the last visit, while the aim's cooldown spans visits.
 * Update arms the timers and Transition reads them to decide the switch. For a shot the state
 * triggers the clip, and OnAttackHit spawns the projectile with the id of the cover a probe ray
 * found.
 */
#include "enemies/SniperDroid/SniperDroid.h"

#include "enemies/common/EnemyDash.h"
#include "enemies/common/StatsOrDefaults.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/presentation/Animator.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SniperDroid);

namespace {

void PlayAim() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SniperEnemy_Aim();
}

}  // namespace

// ---- chase ----

void SniperDroidChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<SniperDroid*>(&stateManager);
  // The entry distance is below the one that breaks an aim off. With the defaults of 20 and 25, a
  // target at 22 does not start an aim but does not interrupt one either.
  if (droid && InReachAndSight(context, Sniper().StartAttackDistance))
    stateManager.SwitchState(droid->AimState);
}

// ---- aim ----

void SniperDroidAim::Enter(EnemyContext context) {
  SetStopped(context, true);
  // `_cooldownTimer` stays untouched; clearing it too would let the droid aim again straight after
  // a short chase.
  _aimTimer.reset();
}

void SniperDroidAim::Update(EnemyContext context) {
  RotateTowardsTargetV2(context, 0);
  // A set `_aimTimer` blocks the rest even once expired, so the line is shown and the aim time
  // picked once per visit. The droid keeps turning, but its angle is not tested again.
  if (SimpleTimer::Running(_cooldownTimer) || _aimTimer) return;
  if (!context.Target || !CheckAttackAngleV2(context, _maxAttackAngle, 0)) return;
  if (auto* line = _aimLine.Get()) line->Show(*context.Target);
  _aimTimer = SimpleTimer::CreateFromSeconds(Sniper().GetAimTime());
}

void SniperDroidAim::Exit(EnemyContext context) {
  SetStopped(context, false);
  if (auto* line = _aimLine.Get()) line->Hide(false);
}

void SniperDroidAim::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<SniperDroid*>(&stateManager);
  if (!droid) return;
  // Comes before the reach test, so an aim that has run out leads to the attack even if the target
  // has just slipped away.
  if (SimpleTimer::Expired(_aimTimer)) {
    if (auto* line = _aimLine.Get()) line->Hide(true);
    if (Sniper().ContinuousLaser)
      stateManager.SwitchState(droid->ContinuousAttackState);
    else
      stateManager.SwitchState(droid->AttackState);
    // Counts from the start of the attack, hence the added `AttackTime`. With the defaults that is
    // 0.5 + 1.2 = 1.7 s; delay and attack take at least 0.25 + 1.2 = 1.45 s, which leaves at most
    // about 0.25 s.
    _cooldownTimer = SimpleTimer::CreateFromSeconds(Sniper().CooldownTime + Sniper().AttackTime);
    return;
  }
  if (!InReachAndSight(context, Sniper().StopAttackDistance)) stateManager.SwitchState(droid->ChaseState);
}

// ---- shot ----

void SniperDroidAttack::Enter(EnemyContext) {
  // A stale, expired timer from the last shot could let Transition leave once the delay ends,
  // before Update has fired this one.
  _shootTimer.reset();
  _delayTimer = SimpleTimer::CreateFromSeconds(Sniper().GetAttackDelay());
}

void SniperDroidAttack::Update(EnemyContext context) {
  if (!SimpleTimer::Expired(_delayTimer)) return;
  _delayTimer.reset();
  _shootTimer = SimpleTimer::CreateFromSeconds(Sniper().AttackTime);
  if (context.Animator) context.Animator->SetTrigger("Attack");
  PlayAim();
}

void SniperDroidAttack::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<SniperDroid*>(&stateManager);
  if (!droid || context.AnimatorAttackState) return;
  if (!SimpleTimer::Running(_delayTimer) && SimpleTimer::Expired(_shootTimer))
    stateManager.SwitchState(droid->ChaseState);
}

// ---- laser ----

void SniperDroidContinuous::Enter(EnemyContext) {
  _laserTimer.reset();
  _delayTimer = SimpleTimer::CreateFromSeconds(Sniper().AttackDelay);
}

void SniperDroidContinuous::Update(EnemyContext) {
  if (!SimpleTimer::Expired(_delayTimer)) return;
  _delayTimer.reset();
  _laserTimer = SimpleTimer::CreateFromSeconds(Sniper().AttackTime);
  if (auto* laser = _laserLine.Get())
    laser->Show(Sniper().LaserRange, Sniper().GetDamage(), Sniper().LaserDamageInterval);
  PlayAim();
}

void SniperDroidContinuous::Exit(EnemyContext) {
  // Hiding here rather than when `_laserTimer` expires also covers a burn that is cut short.
  if (auto* laser = _laserLine.Get()) laser->Hide();
}

void SniperDroidContinuous::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<SniperDroid*>(&stateManager);
  if (!droid || context.AnimatorAttackState || SimpleTimer::Running(_delayTimer)) return;
  if (SimpleTimer::Expired(_laserTimer)) stateManager.SwitchState(droid->ChaseState);
}

// ---- host ----

std::shared_ptr<const EnemyStats> SniperDroid::SharedStats() const {
  return StatsOrDefaults(_stats);
}

void SniperDroid::Awake() {
  // `ChaseState`, which DefaultActiveState returns, is null until the lines below have run.
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<SniperDroidChase>(SharedStats(), chill);
  AimState = std::make_shared<SniperDroidAim>(SharedStats(), chill, _aimLine);
  AttackState = std::make_shared<SniperDroidAttack>(SharedStats(), chill);
  ContinuousAttackState = std::make_shared<SniperDroidContinuous>(SharedStats(), chill, _laserLine);
}

void SniperDroid::Start() {
  Enemy::Start();
  if (auto* agent = NavMeshAgent()) agent->UpdateUpAxis = false;
}

std::optional<int32_t> SniperDroid::GetColliderInstanceID() const {
  auto* spawner = _projectileSpawner.Get();
  if (!spawner) return std::nullopt;
  static const uint32_t covers = pb::LayerMask::GetMask({"Covers"});
  pb::RaycastHit hit;
  if (!pb::Physics::Raycast(GetTransform().GetPosition() + pb::Vec3::Up, spawner->GetTransform().Forward(),
                            hit, _raycastMaxLength, covers))
    return std::nullopt;
  return hit.HitCollider->GetInstanceID();
}

void SniperDroid::OnAttackHit() {
  // The laser state deals its damage through the beam, so a clip's hit event must not add a
  // projectile.
  if (Sniper().ContinuousLaser) return;
  if (auto* spawner = _projectileSpawner.Get())
    spawner->SpawnProjectile(Sniper().GetDamage(), Sniper().ProjectileSpeed, GetColliderInstanceID());
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SniperEnemy_Shoot();
}

void SniperDroid::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SniperEnemy_Destroyed();
}

}  // namespace planetbot
