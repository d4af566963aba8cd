/*
 * Drives the boss through a hub of states: idle picks melee, throw or whirlwind, and each leads
 * back to idle, the throw and the whirlwind by way of a timed rest. Whirlwind and melee raise the
 * Attacking flag on the body blades while they last, and that component turns it into spin speed,
 * glow and sound volume. Thrown blades take another path, from ShootBlade through the spawner,
 * which sets each one's heading. Awake builds the lasting states and hands them the blade and
 * feedback handles.
 */
#include "enemies/SlasherBoss/SlasherBoss.h"

#include <algorithm>
#include <cmath>

#include "enemies/common/EnemyDash.h"
#include "enemies/common/StatsOrDefaults.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/Player.h"
#include "player/PlayerMovement.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SlasherBoss);
PB_REGISTER_COMPONENT(SlasherBossSpawner);
PB_REGISTER_COMPONENT(SlasherBossFeedback);
PB_REGISTER_COMPONENT(SlasherBossBlades);

using namespace dash;

namespace {

/// The target's hit with a push away from the boss.
void StrikeTarget(const EnemyContext& context, float damage) {
  // The target is used without a test, so callers must check it first. The knockback vector runs
  // from the boss to the target and is passed on at its full length.
  pb::GameObject& target = context.Target->GetGameObject();
  if (auto* player = target.GetComponent<Player>()) player->TakeDamage(damage, PlayerDamageSource::Default);
  if (auto* movement = target.GetComponent<PlayerMovement>())
    movement->Knockback(context.Target->GetPosition() - context.Enemy->GetPosition());
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SlasherBoss_AttackHit();
}

void SetAttacking(const pb::Handle<SlasherBossBlades>& blades, bool attacking) {
  if (auto* b = blades.Get()) b->Attacking = attacking;
}

}  // namespace

// ---- spawner and feedback ----

SlasherBlade* SlasherBossSpawner::SpawnBlade(const pb::Vector3& direction) {
  if (!_bladeTemplate.IsSet()) {
    pb::Log::Error("The blade template of " + GetGameObject().GetName() + " is not set.");
    return nullptr;
  }
  pb::Transform& t = GetTransform();
  // The rotation is what steers the blade, since its Start reads the transform's forward as the
  // flight direction. A zero direction has no rotation of its own, so the spawner's is used.
  pb::Quaternion facing =
      pb::Vec3::SqrMagnitude(direction) > 0 ? pb::Quat::LookRotation(direction) : t.GetRotation();
  SlasherBlade* blade = nullptr;
  if (auto* go = pb::Engine::Current().Instantiate(_bladeTemplate, t.GetPosition(), facing))
    blade = go->GetComponent<SlasherBlade>();
  OnBladeSpawned.Invoke();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SlasherBoss_Shoot();
  return blade;
}

void SlasherBossFeedback::SetBladesVolume(float volume) {
  if (auto* audio = _bladesAudio.Get())
    audio->Volume = _minVolume + (_maxVolume - _minVolume) * std::clamp(volume, 0.0f, 1.0f);
}

void SlasherBossFeedback::StartBladeTrails() {
  for (auto& h : _bladeTrails)
    if (auto* trail = h.Get()) {
      // Old points go first, so that the trail does not link up with where the last attack ended.
      trail->Clear();
      trail->Emitting = true;
    }
}

void SlasherBossFeedback::StopBladeTrails() {
  for (auto& h : _bladeTrails)
    if (auto* trail = h.Get()) trail->Emitting = false;
}

void SlasherBossFeedback::OnWhirlwindStarted() {
  StartBladeTrails();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SlasherBoss_Whirlwind();
}

bool SlasherBossFeedback::TrailsEmitting() const {
  for (auto& h : _bladeTrails)
    if (auto* trail = h.Get(); trail && trail->Emitting) return true;
  return false;
}

// ---- body blades ----

const SlasherBossStats& SlasherBossBlades::Stats() const {
  static const SlasherBossStats defaults;
  return _stats ? *_stats : defaults;
}

void SlasherBossBlades::Awake() {
  const SlasherBossStats& s = Stats();
  // Speed change per second: from 100 to 700 in 0.5 seconds gives 1200. A duration of 0 or less
  // would break the division, so the whole range serves as the rate instead.
  _maxDelta = s.BladesAccelerationDuration > 0
                  ? (s.BladesHighSpeed - s.BladesLowSpeed) / s.BladesAccelerationDuration
                  : s.BladesHighSpeed - s.BladesLowSpeed;
  _speed = s.BladesLowSpeed;
  if (auto* boss = GetGameObject().GetComponentInParent<Enemy>()) _boss = &boss->GetGameObject();
}

void SlasherBossBlades::Start() {
  _glow.Start(*this, _renderer, _emissiveMaterialIndex, _defaultColor);
}

void SlasherBossBlades::Update() {
  _glow.Update(*this, Attacking, _emissionColor, _defaultColor, Stats().BladesEmissionDuration,
               _bladeEmissionEase);
}

void SlasherBossBlades::LateUpdate() {
  const SlasherBossStats& s = Stats();
  const float dt = pb::Time::DeltaTime();
  const float goal = Attacking ? s.BladesHighSpeed : s.BladesLowSpeed;
  // The absolute value keeps the step positive even if the high speed is set below the low one.
  const float step = std::abs(_maxDelta) * dt;
  // Moves towards the goal from either side and stops on it: at 690 with a goal of 700 and a step
  // of 20, the result is 700, not 710.
  _speed = _speed < goal ? std::min(goal, _speed + step) : std::max(goal, _speed - step);
  // Kept within a turn: the same angle, without the float drift of a growing sum.
  _rotationZ = std::fmod(_rotationZ + _speed * dt, 360.0f);
  auto* boss = _boss.Get();
  // Taken off the bone's angle so that the boss's turning does not add to the spin. With a yaw of
  // 30 and a spin angle of 50, the bone gets 20 locally and, carried round by the boss, still
  // points to 50.
  const float yaw = boss ? boss->GetTransform().GetEulerAngles().y : 0;
  if (auto* bone = _bladesBone.Get())
    bone->GetTransform().SetLocalRotation(pb::Quat::Euler(-90, 0, _rotationZ - yaw));
  // Equal speeds leave no range to divide by, so the volume is then 0. Otherwise it follows the
  // spin: 400 between 100 and 700 gives 0.5.
  const float range = s.BladesHighSpeed - s.BladesLowSpeed;
  if (auto* feedback = _feedback.Get())
    feedback->SetBladesVolume(range == 0 ? 0 : std::clamp((_speed - s.BladesLowSpeed) / range, 0.0f, 1.0f));
}

// ---- idle ----

void SlasherBossIdle::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<SlasherBoss*>(&stateManager);
  if (!boss || !context.Target) return;  // nothing to attack yet: it waits facing forward
  // Nearness is tested first, so a melee neither waits for the throw count nor uses it up.
  if (GroundDistanceToTarget(context) <= Boss().MeleeStartDistance) {
    _lastChoice = SlasherBossAttack::Melee;
    stateManager.SwitchState(boss->MeleeState);
  } else if (_attacks <= 0) {
    // Sets how many throws come before the next whirlwind. If 2 is drawn, the next two distant
    // choices throw, taking the count to 1 and then 0, and the third whirls.
    _attacks = pb::Random::Range(2, 4);
    _lastChoice = SlasherBossAttack::Whirlwind;
    stateManager.SwitchState(boss->WhirlwindState);
  } else {
    --_attacks;
    _lastChoice = SlasherBossAttack::Shoot;
    stateManager.SwitchState(boss->ShootState);
  }
}

// ---- throw ----

void SlasherBossShoot::Update(EnemyContext context) {
  RotateTowardsTarget(context);
  if (!_finished && CheckAttackAngle(context, _maxAttackAngle)) {
    if (context.Animator) context.Animator->SetTrigger("Shoot");
    _finished = _waitFrame = true;
  }
}

void SlasherBossShoot::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<SlasherBoss*>(&stateManager);
  if (!boss || !_finished) return;
  // Lets one check pass after the trigger, because the animator may not report the attack state
  // yet; without this the throw could end before its animation began.
  if (_waitFrame) {
    _waitFrame = false;
    return;
  }
  if (context.AnimatorAttackState) return;
  // The true lets a target that comes within melee range cut this rest short; the whirlwind's rest
  // passes false and runs its full time.
  stateManager.SwitchState(boss->Rest(Boss().ShootCooldown, true));
}

// ---- whirlwind ----

void SlasherBossWhirlwind::AimAtTarget(const EnemyContext& context) {
  // Without a target the last heading stays.
  if (!context.Target) return;
  pb::Vector3 d = context.Target->GetPosition() - context.Enemy->GetPosition();
  _direction = NormalisedOrZero({d.x, 0, d.z});
}

void SlasherBossWhirlwind::Enter(EnemyContext context) {
  _whirlwindTimer = SimpleTimer::CreateFromSeconds(Boss().WhirlwindTime);
  // Matches the blades' own acceleration time, so they reach full speed as the run begins. Both
  // timers start here, so the spin-up counts towards WhirlwindTime: 5 seconds with a spin-up of 1
  // leaves 4 for the run.
  _delayTimer = SimpleTimer::CreateFromSeconds(Boss().BladesAccelerationDuration);
  _direction = {0, 0, 0};
  SetBool(context, "Move", true);
  SetAttacking(_blades, true);
  _bounces = 0;
  if (auto* feedback = _feedback.Get()) feedback->OnWhirlwindStarted();
}

void SlasherBossWhirlwind::Update(EnemyContext context) {
  RotateTowardsTarget(context);
  if (SimpleTimer::Running(_delayTimer)) return;  // spinning up in place
  // A timer that is set but no longer running marks the first frame after the spin-up. Aiming once
  // and dropping it keeps the run straight from then on, though the body goes on turning to the
  // target.
  if (_delayTimer) {
    AimAtTarget(context);
    _delayTimer.reset();
  }
  if (SimpleTimer::Expired(_whirlwindTimer) || !context.Target) return;
  if (GroundDistanceToTarget(context) <= _targetDistance) {
    StrikeTarget(context, Boss().GetWhirlwindDamage());
    // Expiring the timer ends the whirlwind through Transition, and the test above keeps a second
    // strike from landing before that.
    _whirlwindTimer = SimpleTimer::CreateExpiredTimer();
    return;
  }
  // Chill slows the travel here, not the timers.
  const float chill = context.Chilled ? _chillSpeedModifier : 1.0f;
  Move(context, _direction * (Boss().WhirlwindSpeed * pb::Time::DeltaTime() * chill));
  pb::Vector3 normal;
  if (EdgeAhead(context, context.Enemy->GetPosition() + _direction * _collisionDistance, normal)) {
    // Counts before comparing: with a maximum of 3, the first two edges aim the boss at the target
    // again and the third ends the run. A maximum of 1 or less ends it at the first edge.
    if (++_bounces >= Boss().WhirlwindMaxBounces)
      _whirlwindTimer = SimpleTimer::CreateExpiredTimer();
    else
      AimAtTarget(context);
  }
}

// Undoes what Enter switched on; clearing the flag lets the body blades slow to their low speed
// over the following frames.
void SlasherBossWhirlwind::Exit(EnemyContext context) {
  SetBool(context, "Move", false);
  SetAttacking(_blades, false);
  if (auto* feedback = _feedback.Get()) feedback->OnWhirlwindEnded();
}

void SlasherBossWhirlwind::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<SlasherBoss*>(&stateManager);
  if (boss && SimpleTimer::Expired(_whirlwindTimer))
    stateManager.SwitchState(boss->Rest(Boss().WhirlwindCooldown, false));
}

// ---- melee ----

void SlasherBossMelee::Enter(EnemyContext) {
  _finished = false;
  // The state object is reused, so a timer left from the last melee must not count for this one.
  _cooldownTimer.reset();
  _delayTimer = SimpleTimer::CreateFromSeconds(Boss().BladesAccelerationDuration *
                                               Boss().BladesMeleeDurationMultiplier);
  SetAttacking(_blades, true);
  if (auto* feedback = _feedback.Get()) feedback->OnMeleeStarted();
}

void SlasherBossMelee::Update(EnemyContext context) {
  RotateTowardsTarget(context);
  if (_finished || SimpleTimer::Running(_delayTimer) || SimpleTimer::Running(_cooldownTimer) ||
      !context.Target)
    return;
  _finished = true;
  // Distance is not tested here. Transition has already left the state if the target moved beyond
  // MeleeEndDistance during the delay, so whoever is still the target at this point is struck.
  StrikeTarget(context, Boss().GetMeleeDamage());
  _cooldownTimer = SimpleTimer::CreateFromSeconds(Boss().MeleeCooldown);
}

void SlasherBossMelee::Exit(EnemyContext) {
  SetAttacking(_blades, false);
  if (auto* feedback = _feedback.Get()) feedback->OnMeleeEnded();
}

void SlasherBossMelee::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<SlasherBoss*>(&stateManager);
  // After the strike this holds the boss in place for the whole MeleeCooldown, however far the
  // target goes.
  if (!boss || SimpleTimer::Running(_cooldownTimer)) return;
  // During the delay the state lasts only while the target stays close. Once the delay ends,
  // nothing but the cooldown timer started by the strike holds it, so Update must run before
  // Transition in that frame or the melee ends without a blow.
  if (SimpleTimer::Running(_delayTimer) && context.Target &&
      GroundDistanceToTarget(context) <= Boss().MeleeEndDistance)
    return;
  stateManager.SwitchState(boss->IdleState);
}

// ---- rest ----

void SlasherBossCooldown::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<SlasherBoss*>(&stateManager);
  if (!boss) return;
  // An interrupted rest goes to idle rather than straight to melee; idle applies the same
  // MeleeStartDistance and makes the choice, so the rule for starting a melee stays in one place.
  if (SimpleTimer::Expired(_cooldownTimer) || (_meleeInterruptsCooldown && context.Target &&
                                               GroundDistanceToTarget(context) <= Boss().MeleeStartDistance))
    stateManager.SwitchState(boss->IdleState);
}

// ---- host ----

std::shared_ptr<const SlasherBossStats> SlasherBoss::BossStats() const {
  return StatsOrDefaults(_stats);
}

void SlasherBoss::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  IdleState = std::make_shared<SlasherBossIdle>(SharedStats(), chill);
  ShootState = std::make_shared<SlasherBossShoot>(SharedStats(), chill);
  WhirlwindState = std::make_shared<SlasherBossWhirlwind>(SharedStats(), chill, _blades, _feedback);
  MeleeState = std::make_shared<SlasherBossMelee>(SharedStats(), chill, _blades, _feedback);
}

// Makes a new state each time because the length and the interrupt rule differ between attacks.
EnemyStateRef SlasherBoss::Rest(float cooldown, bool meleeInterrupts) const {
  return std::make_shared<SlasherBossCooldown>(SharedStats(), WorkbenchConfig().ShotgunChillSpeedModifier,
                                               cooldown, meleeInterrupts);
}

void SlasherBoss::ShootBlade() {
  // A new fan starts whenever the count is 0, and only then is BladeAngle read. An angle of 60
  // gives -30, 0 and 30 for the first three calls; halving as a float keeps 45 at 22.5.
  if (_bladeCount == 0) {
    _angle = -static_cast<float>(BossStats()->BladeAngle) / 2;
    _angleDelta = static_cast<float>(BossStats()->BladeAngle) / 2;
  }
  if (auto* spawner = _spawner.Get())
    spawner->SpawnBlade(EnemyState::TurnAboutUp(GetTransform().Forward(), _angle));
  // Angle and count advance even when there is no spawner, so the fan stays in step with the
  // calls.
  _angle += _angleDelta;
  _bladeCount = (_bladeCount + 1) % _maxBladeCount;
}

void SlasherBoss::OnEnemyDamage(const EnemyDamageData& data) {
  Enemy::OnEnemyDamage(data);
  // The killing hit skips the damaged feedback.
  if (!data.Dead)
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SlasherBoss_Damaged();
}

void SlasherBoss::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SlasherBoss_Destroyed();
}

}  // namespace planetbot
