/*
 * Drives a boss that alternates charges with missile barrages and turns to single missiles while
 * minions of its wave live. Idle is the hub: it picks the next attack, and each attack returns to
 * it, most after setting its `Cooldown`. A charge passes through aim first. The host tracks minion
 * ids from wave and death events and keeps the result in `_lightAttack`, which idle, barrage and
 * single missiles consult. The state objects are created once and reused, so `Enter` has to reset
 * what an earlier visit left.
 */
#include "enemies/MissileBoss/MissileBoss.h"

#include <utility>

#include "enemies/common/EnemyDash.h"
#include "enemies/common/StatsOrDefaults.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/Poisson.h"
#include "level/BossWave.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/presentation/Animator.h"
#include "player/Player.h"
#include "player/PlayerMovement.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MissileBoss);

using namespace dash;

namespace {

constexpr int LandingAttempts = 3;
constexpr float MissileMaxDistance = 14;  // metres at which a missile's arc reaches its full height
constexpr float LookAhead = 1;            // metres of mesh ahead a charge needs

MissileBoss* BossOf(IEnemyStateManager& stateManager) {
  return dynamic_cast<MissileBoss*>(&stateManager);
}

/// The lane for a charge: clear for the boss's whole width.
bool ThickSightLine(const EnemyContext& c) {
  if (!c.Target) return false;
  // The lane is as wide as the agent's diameter: radius 0.8 asks for 1.6. Without an agent the
  // width is 0.
  const float radius = c.NavMeshAgent ? c.NavMeshAgent->Radius : 0;
  return EnemyState::LineOfSight(*c.Enemy, *c.Target, 2 * radius);
}

// Damage and speed are read from the stats at each shot. Without a spawner nothing is fired,
// though callers still count the shot and play its feedback.
void FireMissile(const MissileBossStats& stats, MissileBossSpawner* spawner, const pb::Vector3& destination) {
  if (!spawner) return;
  MissileBossMissileData data;
  data.Damage = stats.GetMissileDamage();
  data.Radius = stats.MissileDamageRadius;
  data.Speed = stats.GetMissileSpeed();
  data.Origin = spawner->GetTransform().GetPosition();
  data.Destination = destination;
  data.MaxDistance = MissileMaxDistance;
  spawner->SpawnMissile(data);
}

void PlayShoot() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_MissileBoss_Shoot();
}

}  // namespace

// ---- idle ----

MissileBossIdle::MissileBossIdle(std::shared_ptr<const MissileBossStats> stats, float chillSpeedModifier)
    : MissileBossState(std::move(stats), chillSpeedModifier), _charge(pb::Random::Value() < 0.5f) {}

// The attack that ends must set `Cooldown` before switching here, since it is read only on entry.
void MissileBossIdle::Enter(EnemyContext) {
  _cooldownTimer = SimpleTimer::CreateFromSeconds(Cooldown);
}

void MissileBossIdle::Update(EnemyContext context) {
  RotateTowardsTarget(context);
}

void MissileBossIdle::Exit(EnemyContext) {
  // Used up by one visit, so an aim that is broken off returns to a wait of 0.
  Cooldown = 0;
}

// Single missiles come first; otherwise charge and barrage take turns, the first chosen by a coin
// toss in the constructor.
void MissileBossIdle::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  if (SimpleTimer::Running(_cooldownTimer)) return;
  MissileBoss* boss = BossOf(stateManager);
  if (!boss) return;
  if (boss->LightAttack()) {
    stateManager.SwitchState(boss->LightAttackState);
  } else if (_charge && ThickSightLine(context)) {
    // Cleared when the aim begins, not when the charge does: if the lane closes during the aim,
    // the turn is spent and a barrage comes next.
    _charge = false;
    stateManager.SwitchState(boss->AimState);
  } else if (_charge) {
    stateManager.SwitchState(boss->HeavyAttackState);  // no lane: a barrage, the charge still next
  } else {
    _charge = true;
    stateManager.SwitchState(boss->HeavyAttackState);
  }
}

// ---- aim ----

void MissileBossAim::Enter(EnemyContext context) {
  SetStopped(context, true);
  // A null timer means the boss is still turning towards the target; the aim time starts only once
  // the angle is small enough.
  _aimTimer.reset();
}

void MissileBossAim::Update(EnemyContext context) {
  RotateTowardsTarget(context);
  if (_aimTimer) {
    // Starts the hiding early so that it ends with the aim: for a 1 s aim and a 0.3 s animation,
    // after 0.7 s. The call repeats each frame from then on.
    if (auto* line = _aimLine.Get())
      if (_aimTimer->RemainingTime() < line->HideAimAnimationDuration()) line->Hide(true);
  } else if (CheckAttackAngle(context, _maxAttackAngle)) {
    _aimTimer = SimpleTimer::CreateFromSeconds(_boss->GetChargeAimTime());
    if (auto* line = _aimLine.Get()) line->Show(*context.Target);
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_MissileBoss_Aim();
  }
}

void MissileBossAim::Exit(EnemyContext context) {
  SetStopped(context, false);
  // Also covers an aim broken off before the early hiding began.
  if (auto* line = _aimLine.Get()) line->Hide(false);
}

void MissileBossAim::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  MissileBoss* boss = BossOf(stateManager);
  if (!boss) return;
  // Expiry is tested before the lane, so a finished aim charges even if the lane closes in that
  // same frame.
  if (_aimTimer && SimpleTimer::Expired(_aimTimer))
    stateManager.SwitchState(boss->ChargeState);
  else if (!ThickSightLine(context))
    stateManager.SwitchState(boss->IdleState);
}

// ---- charge ----

void MissileBossCharge::Enter(EnemyContext context) {
  _stopping = false;
  _attackSpeed = 0;
  // The spot is fixed at the start and serves to decide when to brake. The charge does not steer:
  // it runs along the boss's facing.
  _targetPosition = context.Target ? context.Target->GetPosition() : context.Enemy->GetPosition();
  _delayTimer = SimpleTimer::CreateFromSeconds(_stats->GetChargeAttackDelay());
  _stopTimer.reset();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_MissileBoss_Charge();
}

// Goes through delay, acceleration, braking and standstill. Setting `_stopTimer` ends all
// movement, and `Transition` leaves once it expires.
void MissileBossCharge::Update(EnemyContext context) {
  if (_stopTimer || SimpleTimer::Running(_delayTimer)) return;
  // Still set but no longer running means the delay has just ended; the reset makes this start-up
  // happen once per charge.
  if (_delayTimer) {
    _delayTimer.reset();
    SetBool(context, "Charge", true);
    SetBool(context, "Brake", false);
    if (auto* trail = _trail.Get()) {
      // Drops the trail of the previous charge before drawing a new one.
      trail->Clear();
      trail->Emitting = true;
    }
  }
  const float dt = pb::Time::DeltaTime();
  if (_stopping) {
    _attackSpeed -= _stats->ChargeDeceleration * dt;
    // Clamped so the boss never slides backwards: speed 0.3 less a step of 0.4 would be -0.1, so
    // it becomes 0 and the standstill begins.
    if (_attackSpeed < 0) {
      _attackSpeed = 0;
      _stopTimer = SimpleTimer::CreateFromSeconds(_stats->ChargeAttackStopTime);
    }
  } else {
    // There is no top speed; it grows until braking, a hit or an edge.
    _attackSpeed += _stats->ChargeAcceleration * dt;
    if (pb::Vec3::Distance(context.Enemy->GetPosition(), _targetPosition) <= _targetDistance) {
      _stopping = true;
      SetBool(context, "Brake", true);
      return;
    }
  }
  const pb::Vector3 forward = context.Enemy->Forward();
  // Chill shortens the step but leaves `_attackSpeed` alone: 10 over 0.02 s moves 0.2, or 0.1 with
  // a modifier of 0.5. Braking therefore takes as long as unchilled.
  Move(context, forward * (_attackSpeed * dt * (context.Chilled ? _chillSpeedModifier : 1)));
  // Measured to the target's present position, not the fixed spot, and also while braking. The
  // stop timer set below keeps one charge from hitting twice.
  if (context.Target && GroundDistanceToTarget(context) <= _targetDistance) {
    pb::GameObject& robot = context.Target->GetGameObject();
    if (auto* player = robot.GetComponent<Player>())
      player->TakeDamage(_stats->GetChargeDamage(), PlayerDamageSource::Default);
    if (auto* movement = robot.GetComponent<PlayerMovement>()) movement->Knockback(forward);
    _stopTimer = SimpleTimer::CreateFromSeconds(_stats->ChargeAttackStopTime);
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_MissileBoss_ChargeHit();
    return;
  }
  pb::Vector3 normal;
  // Running out of mesh halts the charge at once, without braking.
  if (EdgeAhead(context, context.Enemy->GetPosition() + forward * LookAhead, normal))
    _stopTimer = SimpleTimer::CreateFromSeconds(_stats->ChargeAttackStopTime);
}

// A hit or an edge can end the charge without the braking phase, so both flags are cleared here.
// The trail keeps emitting through the standstill until now.
void MissileBossCharge::Exit(EnemyContext context) {
  SetBool(context, "Charge", false);
  SetBool(context, "Brake", false);
  if (auto* trail = _trail.Get()) trail->Emitting = false;
}

void MissileBossCharge::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  MissileBoss* boss = BossOf(stateManager);
  if (!boss || !SimpleTimer::Expired(_stopTimer)) return;
  boss->IdleState->Cooldown = _stats->ChargeAttackCooldown;
  stateManager.SwitchState(boss->IdleState);
}

// ---- barrage ----

void MissileBossHeavy::Enter(EnemyContext) {
  // -1 stands for a barrage that has not begun because the boss is not yet facing the target.
  _missiles = -1;
  _missileTimer.reset();
}

void MissileBossHeavy::Update(EnemyContext context) {
  RotateTowardsTarget(context);
  if (_missiles == -1) {
    // Checked only before the first missile; after that the barrage goes on whatever the angle.
    if (!CheckAttackAngle(context, _maxAttackAngle)) return;
    _missiles = 0;
  }
  if (SimpleTimer::Running(_missileTimer) || _missiles >= _boss->HeavyMissileCount || !context.Target) return;
  // Counted before a landing point is found, so a failed search uses up a missile: with a count of
  // 8 and one failure, 7 fly. This keeps the barrage from dragging on when space is short.
  ++_missiles;
  pb::Vector3 point;
  // Earlier landing points are passed in to keep the new one apart from them, while the centre
  // follows the target from shot to shot.
  if (Poisson::SamplePosition(context.Target->GetPosition(), point, _boss->HeavyMissileLandingRadius,
                              _boss->HeavyMissileLandingMinDistance, _destinations, LandingAttempts)) {
    _destinations.push_back(point);
    FireMissile(*_boss, _missileSpawner.Get(), point);
  }
  _missileTimer = SimpleTimer::CreateFromSeconds(_boss->GetHeavyMissileCooldown());
  PlayShoot();
}

void MissileBossHeavy::Exit(EnemyContext) {
  // Otherwise old points would still crowd out those of the next barrage.
  _destinations.clear();
}

void MissileBossHeavy::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  MissileBoss* boss = BossOf(stateManager);
  if (!boss) return;
  // A minion appearing cuts the barrage short, and no barrage cooldown is set.
  if (boss->LightAttack()) {
    stateManager.SwitchState(boss->LightAttackState);
  } else if (_missiles >= _boss->HeavyMissileCount) {
    boss->IdleState->Cooldown = _boss->HeavyMissileAttackCooldown;
    stateManager.SwitchState(boss->IdleState);
  }
}

// ---- single missiles ----

void MissileBossLight::Enter(EnemyContext) {
  // Only the first shot waits for this delay; later ones follow `LightMissileCooldown`.
  _missileTimer = SimpleTimer::CreateFromSeconds(_boss->LightMissileAttackDelay);
}

void MissileBossLight::Update(EnemyContext context) {
  RotateTowardsTarget(context);
  if (!context.Target || !SimpleTimer::Expired(_missileTimer)) return;
  // The circle's y becomes world z: (0.3, -0.4) with dispersion 2 lands 0.6 along x and -0.8 along
  // z from the target.
  const pb::Vector2 offset = pb::Random::InsideUnitCircle() * _boss->LightMissileDispersion;
  const pb::Vector3 point = context.Target->GetPosition() + pb::Vector3(offset.x, 0, offset.y);
  static const uint32_t ground = pb::LayerMask::GetMask({"Ground"});
  // Starting 1 above and reaching 2 down, the ray accepts ground up to 1 above or below the point.
  // On a miss the timer stays expired, so a new point is drawn.
  if (!pb::Physics::Raycast(point + pb::Vec3::Up, pb::Vec3::Down, 2, ground)) return;  // next frame
  _missileTimer = SimpleTimer::CreateFromSeconds(_boss->LightMissileCooldown);
  FireMissile(*_boss, _missileSpawner.Get(), point);
  PlayShoot();
}

void MissileBossLight::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  MissileBoss* boss = BossOf(stateManager);
  if (!boss || boss->LightAttack()) return;
  boss->IdleState->Cooldown = _boss->LightMissileAttackCooldown;
  stateManager.SwitchState(boss->IdleState);
}

// ---- host ----

std::shared_ptr<const MissileBossStats> MissileBoss::BossStats() const {
  return StatsOrDefaults(_stats);
}

void MissileBoss::Awake() {
  Enemy::Awake();
  const float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  auto stats = BossStats();
  IdleState = std::make_shared<MissileBossIdle>(stats, chill);
  AimState = std::make_shared<MissileBossAim>(stats, chill, _aimLine);
  ChargeState = std::make_shared<MissileBossCharge>(stats, chill, _trail);
  HeavyAttackState = std::make_shared<MissileBossHeavy>(stats, chill, _missileSpawner);
  LightAttackState = std::make_shared<MissileBossLight>(stats, chill, _missileSpawner);
}

void MissileBoss::OnEnable() {
  Enemy::OnEnable();
  // Both events are static and the handlers capture `this`, so the subscriptions are held here and
  // dropped in `OnDisable`.
  _onBossWaveSpawned = BossWave::OnSpawned.Subscribe(
      [this](const std::vector<pb::InstanceId>& ids) { OnBossWaveSpawned(ids); });
  _onEnemyDestroyed = Enemy::OnDestroyed.Subscribe(
      [this](Enemy& enemy, const EnemyDamage& damage) { OnEnemyDestroyed(enemy, damage); });
}

void MissileBoss::OnDisable() {
  _onBossWaveSpawned.Reset();
  _onEnemyDestroyed.Reset();
  Enemy::OnDisable();
}

// The flag is refreshed first so that whatever the base update runs reads this frame's value.
void MissileBoss::Update() {
  // A minion whose object went without a death event must not hold the single missiles.
  RefreshLightAttack();
  Enemy::Update();
}

// Recomputes the flag from the remaining ids; called after each change to them, so the flag never
// needs setting by hand.
void MissileBoss::RefreshLightAttack() {
  _minionIds.DropGone();
  _lightAttack = _minionIds.Any();
}

void MissileBoss::OnBossWaveSpawned(const std::vector<pb::InstanceId>& ids) {
  _minionIds.Add(ids);
  RefreshLightAttack();
}

void MissileBoss::OnEnemyDestroyed(Enemy& enemy, const EnemyDamage&) {
  _minionIds.Remove(enemy);
  RefreshLightAttack();
}

void MissileBoss::OnEnemyDamage(const EnemyDamageData& data) {
  Enemy::OnEnemyDamage(data);
  // A killing blow plays no damaged feedback; the destroyed one belongs to `OnEnemyDestroy`.
  if (data.Dead) return;
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_MissileBoss_Damaged();
}

void MissileBoss::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_MissileBoss_Destroyed();
}

}  // namespace planetbot
