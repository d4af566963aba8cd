/*
 * Runs a minion that circles through three states: chase until the target is near and visible,
 * whirl, rest, then chase again. Each Transition needs the manager to be a SlasherMinion, since
 * that object holds the states to switch to. The whirlwind's relative speed scales travel, turn,
 * body spin and blade volume together, while its Attacking flag drives the glow through the blades
 * component. Awake builds the states once, so Enter has to clear what the last run left.
 */
#include "enemies/SlasherMinion/SlasherMinion.h"

#include <algorithm>

#include "enemies/common/EnemyDash.h"
#include "enemies/common/StatsOrDefaults.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SlasherMinion);
PB_REGISTER_COMPONENT(SlasherMinionBlades);
PB_REGISTER_COMPONENT(SlasherMinionFeedback);

using namespace dash;

// ---- feedback and blades ----

void SlasherMinionFeedback::SetBladesVolume(float volume) {
  // Linear between the limits: with 0.2 and 0.8, a volume of 0.5 gives 0.5, and 3 is clamped to
  // give 0.8.
  if (auto* audio = _bladesAudio.Get())
    audio->Volume = _minVolume + (_maxVolume - _minVolume) * std::clamp(volume, 0.0f, 1.0f);
}

void SlasherMinionBlades::Start() {
  _glow.Start(*this, _renderer, _emissiveMaterialIndex, _defaultColor);
}

void SlasherMinionBlades::Update() {
  // Used while no stats are assigned; static, so it is built once and not every frame.
  static const SlasherMinionStats defaults;
  const SlasherMinionStats& stats = _stats ? *_stats : defaults;
  _glow.Update(*this, Attacking, _emissionColor, _defaultColor, stats.BladesEmissionDuration,
               stats.BladeEmissionEase);
}

// ---- chase ----

void SlasherMinionChase::Update(EnemyContext context) {
  if (!context.Target) {
    ResetPath(context);  // nothing to chase yet: hold still
    return;
  }
  ChaseTarget(context);
}

void SlasherMinionChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* minion = dynamic_cast<SlasherMinion*>(&stateManager);
  if (!minion || !context.Target) return;
  if (GroundDistanceToTarget(context) <= Minion().ChaseDistance &&
      LineOfSight(*context.Enemy, *context.Target))
    stateManager.SwitchState(minion->AttackState);
}

// ---- whirlwind ----

void SlasherMinionAttack::SetAttacking(bool attacking) {
  if (auto* blades = _blades.Get()) blades->Attacking = attacking;
}

void SlasherMinionAttack::Enter(EnemyContext context) {
  // Drawn once a run, so the path's curve and the body's spin keep their sense until the next
  // Enter.
  _sign = pb::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
  // Along the ground: the mesh move ignores height anyway.
  pb::Vector3 d =
      context.Target ? context.Target->GetPosition() - context.Enemy->GetPosition() : pb::Vector3{0, 0, 0};
  // Aimed once, at where the target is now; without a target it is zero and the minion whirls on
  // the spot.
  _direction = NormalisedOrZero({d.x, 0, d.z});
  _whirlwindTimer.reset();
  _relativeSpeed = 0;
  _phase = WhirlwindPhase::Accelerate;
  SetAttacking(true);
}

void SlasherMinionAttack::Update(EnemyContext context) {
  const float dt = pb::Time::DeltaTime();
  switch (_phase) {
    case WhirlwindPhase::Accelerate:
      // At the default 1.5 a second, full speed takes about 0.67 seconds; no hit is tested until
      // then.
      _relativeSpeed += _stats->Acceleration * dt;
      if (_relativeSpeed > 1) {
        _relativeSpeed = 1;
        _whirlwindTimer = SimpleTimer::CreateFromSeconds(_stats->WhirlwindTime);
        _phase = WhirlwindPhase::Whirlwind;
      }
      break;
    case WhirlwindPhase::Whirlwind:
      // A hit ends this phase, which is why one whirlwind hurts the player only once.
      if (context.Target && GroundDistanceToTarget(context) <= _targetDistance) {
        if (auto* player = context.Target->GetGameObject().GetComponent<Player>())
          player->TakeDamage(_stats->GetDamage(), PlayerDamageSource::Default);
        if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SlasherMinion_AttackHit();
        _phase = WhirlwindPhase::Decelerate;
        // Reversed before the Move below, so the minion backs off in the same update.
        _direction = _direction * -1.0f;
      }
      if (SimpleTimer::ExpiredOrNotRunning(_whirlwindTimer)) _phase = WhirlwindPhase::Decelerate;
      break;
    case WhirlwindPhase::Decelerate:
      _relativeSpeed -= _stats->Deceleration * dt;
      if (_relativeSpeed < 0) {
        _relativeSpeed = 0;
        _phase = WhirlwindPhase::Finished;
      }
      SetAttacking(false);
      break;
    case WhirlwindPhase::Finished:
      break;
  }
  // Chill slows the travel alone; spin, turn and phase times stay as they are.
  const float chill = context.Chilled ? _chillSpeedModifier : 1.0f;
  Move(context, _direction * (_stats->WhirlwindSpeed * _relativeSpeed * dt * chill));
  pb::Vector3 normal;
  // Probed from the position after the move; the reflected line is flattened so that a sloping
  // normal cannot tilt it.
  if (EdgeAhead(context, context.Enemy->GetPosition() + _direction * _collisionDistance, normal)) {
    pb::Vector3 d = Reflect(_direction, normal);
    _direction = NormalisedOrZero({d.x, 0, d.z});
  }
  // Turns by the drawn sign, not towards the target: 15 degrees a second over 4.5 seconds bends
  // the line by 67.5 degrees.
  _direction = EnemyState::TurnAboutUp(_direction, _stats->WhirlwindHoming * _relativeSpeed * _sign * dt);
  pb::Transform& t = *context.Enemy;
  t.SetRotation(pb::Quat::AngleAxis(_stats->WhirlwindAngularSpeed * _relativeSpeed * _sign * dt, t.Up()) *
                t.GetRotation());
  if (auto* feedback = _feedback.Get()) feedback->SetBladesVolume(_relativeSpeed);
}

void SlasherMinionAttack::Exit(EnemyContext) {
  // Decelerate has already cleared this on a full run; here it covers a state left early.
  SetAttacking(false);
  if (auto* feedback = _feedback.Get()) feedback->SetBladesVolume(0);
}

void SlasherMinionAttack::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* minion = dynamic_cast<SlasherMinion*>(&stateManager);
  if (minion && _phase == WhirlwindPhase::Finished) stateManager.SwitchState(minion->CooldownState);
}

// ---- rest ----

void SlasherMinionCooldown::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* minion = dynamic_cast<SlasherMinion*>(&stateManager);
  if (minion && SimpleTimer::Expired(_cooldownTimer)) stateManager.SwitchState(minion->ChaseState);
}

// ---- host ----

std::shared_ptr<const SlasherMinionStats> SlasherMinion::MinionStats() const {
  return StatsOrDefaults(_stats);
}

void SlasherMinion::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  // The states keep the stats and chill factor given here, so a stats object assigned later does
  // not reach them.
  ChaseState = std::make_shared<SlasherMinionChase>(SharedStats(), chill);
  AttackState = std::make_shared<SlasherMinionAttack>(MinionStats(), chill, _blades, _feedback);
  CooldownState = std::make_shared<SlasherMinionCooldown>(MinionStats());
}

void SlasherMinion::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SlasherMinion_Destroyed();
}

}  // namespace planetbot
