/*
 * Runs the charge and the bounce of an enemy whose behaviour is split into state objects. A call
 * to attack that carries this minion's id switches it to aiming; a charge then ends in a bounce
 * after touching the target or an edge, or returns to the chase once it has braked to a halt. Each
 * state records its outcome in Update and acts on it in Transition. The charge passes speed and
 * direction to the bounce through that state's public fields.
 */
#include "enemies/ChargeMinion/ChargeMinion.h"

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

PB_REGISTER_COMPONENT(ChargeMinion);

using namespace dash;

namespace {

float Chill(const EnemyContext& c, float modifier) {
  return c.Chilled ? modifier : 1.0f;
}

}  // namespace

// ---- attack ----

void ChargeMinionAttack::Enter(EnemyContext context) {
  // The state object is reused for every charge, so the results of the last one are cleared here.
  _stopping = _finished = _playerBounce = false;
  _bounce = false;
  _attackSpeed = 0;
  _delayTimer = SimpleTimer::CreateFromSeconds(_stats->GetAttackDelay());
  // Straight back is the direction used after touching the target; an edge replaces it with a
  // reflection.
  _bounceDirection = context.Enemy->Forward() * -1.0f;
  // The position is taken once, so the charge heads for where the target stood and does not follow
  // it. Without a target the distance starts at 0 and the charge goes straight to braking.
  _targetPosition = context.Target ? context.Target->GetPosition() : context.Enemy->GetPosition();
  SetBool(context, "Charge", true);
}

void ChargeMinionAttack::Update(EnemyContext context) {
  if (_finished || !SimpleTimer::Expired(_delayTimer)) return;
  const float dt = pb::Time::DeltaTime();
  if (_stopping) {
    _attackSpeed -= _stats->AttackDeceleration * dt;
    if (_attackSpeed < 0) {
      // The contact and edge checks below still run in this frame and can turn the halt into a
      // bounce.
      _attackSpeed = 0;
      _finished = true;
      _bounce = false;
    }
  } else {
    _attackSpeed += _stats->AttackAcceleration * dt;
    if (pb::Vec3::Magnitude(_targetPosition - context.Enemy->GetPosition()) < 1) {
      _stopping = true;
      return;
    }
  }
  const pb::Vector3 forward = context.Enemy->Forward();
  // Chill scales the distance moved, not the stored speed: at speed 10 and a modifier of 0.5 the
  // minion covers 5 units a second while accelerating as usual.
  Move(context, forward * (_attackSpeed * dt * Chill(context, _chillSpeedModifier)));
  if (context.Target && GroundDistanceToTarget(context) <= _targetDistance) {
    if (auto* player = context.Target->GetGameObject().GetComponent<Player>())
      player->TakeDamage(_stats->GetDamage(), PlayerDamageSource::Default);
    // Finishing here makes later updates return early, so one charge deals its damage once.
    _finished = _bounce = _playerBounce = true;
    return;
  }
  pb::Vector3 normal;
  if (EdgeAhead(context, context.Enemy->GetPosition() + forward * 0.5f, normal)) {
    _finished = _bounce = true;
    _bounceDirection = Reflect(forward, normal);
  }
}

void ChargeMinionAttack::Exit(EnemyContext context) {
  SetBool(context, "Charge", false);
}

void ChargeMinionAttack::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* minion = dynamic_cast<ChargeMinion*>(&stateManager);
  if (!minion || !_finished) return;
  if (!_bounce) {
    stateManager.SwitchState(minion->ChaseState);
    return;
  }
  ChargeMinionBounce& bounce = *minion->BounceState;
  // The minimum applies only to a charge that was not braking. With a minimum of 4 and a speed of
  // 2, an accelerating minion bounces at 4 and a braking one at 2. The fields are set before the
  // switch because the bounce's Enter does not touch them.
  bounce.BounceSpeed = _stopping ? _attackSpeed : std::max(_attackSpeed, _stats->BounceMinSpeed);
  bounce.BounceDirection = NormalisedOrZero(_bounceDirection);
  bounce.PlayerBounce = _playerBounce;
  stateManager.SwitchState(minion->BounceState);
}

// ---- bounce ----

void ChargeMinionBounce::Enter(EnemyContext context) {
  _finished = false;
  _rotationDirection = pb::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
  if (context.Animator) context.Animator->SetTrigger("Knockback");
}

void ChargeMinionBounce::Update(EnemyContext context) {
  if (_finished) return;
  const float dt = pb::Time::DeltaTime();
  BounceSpeed -= Minion().BounceDeceleration * dt;
  if (BounceSpeed < 0) {
    BounceSpeed = 0;
    _finished = true;
  }
  Move(context, BounceDirection * (BounceSpeed * dt * Chill(context, _chillSpeedModifier)));
  pb::Transform& t = *context.Enemy;
  // The spin is proportional to the speed and fades out with it. It does not steer, since the
  // movement follows BounceDirection.
  t.SetRotation(
      pb::Quat::Euler(0, _rotationDirection * BounceSpeed * Minion().BounceAngularCoefficient * dt, 0) *
      t.GetRotation());
  // PlayerBounce blocks a second reversal while the minion is still within reach of the target. It
  // already starts true when the charge ended on the target, and bouncing off an edge clears it.
  if (context.Target && GroundDistanceToTarget(context) <= _targetDistance && !PlayerBounce) {
    PlayerBounce = true;
    BounceDirection = BounceDirection * -1.0f;
    return;
  }
  pb::Vector3 normal;
  if (EdgeAhead(context, t.GetPosition() + BounceDirection * _collisionDistance, normal)) {
    BounceDirection = NormalisedOrZero(Reflect(BounceDirection, normal));
    PlayerBounce = false;
  }
}

void ChargeMinionBounce::Exit(EnemyContext) {
  BounceSpeed = 0;
  PlayerBounce = false;
}

void ChargeMinionBounce::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* minion = dynamic_cast<ChargeMinion*>(&stateManager);
  if (minion && _finished) stateManager.SwitchState(minion->ChaseState);
}

// ---- host ----

std::shared_ptr<const ChargeMinionStats> ChargeMinion::MinionStats() const {
  return StatsOrDefaults(_stats);
}

std::shared_ptr<const EnemyStats> ChargeMinion::SharedStats() const {
  return MinionStats();
}

void ChargeMinion::Awake() {
  Enemy::Awake();
  // Each minion gets its own state objects, because they hold data of the running charge.
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<ChargeMinionChase>(SharedStats(), chill, InstanceID(), false);
  AimState = std::make_shared<ChargeMinionAim>(SharedStats(), chill, _aimLine, _feedback);
  AttackState = std::make_shared<ChargeMinionAttack>(MinionStats(), chill);
  BounceState = std::make_shared<ChargeMinionBounce>(SharedStats(), chill);
}

void ChargeMinion::OnEnable() {
  Enemy::OnEnable();
  _onCallToAttack =
      MinionSwarmManager::OnMinionEnemyCallToAttack.Subscribe([this](int32_t id) { OnCallToAttack(id); });
}

void ChargeMinion::OnDisable() {
  // The subscription captures this, so it is dropped on disable and made anew on enable.
  _onCallToAttack.Reset();
  Enemy::OnDisable();
}

void ChargeMinion::OnCallToAttack(int32_t instanceID) {
  // Every subscribed minion receives the call, so each one ignores ids that are not its own.
  if (instanceID != InstanceID() || !Active()) return;
  SwitchState(AimState);
}

void ChargeMinion::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_BullMinion_Destroyed();
}

}  // namespace planetbot
