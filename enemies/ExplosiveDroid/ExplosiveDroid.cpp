#include "enemies/ExplosiveDroid/ExplosiveDroid.h"

#include <algorithm>
#include <limits>

#include "enemies/common/EnemyDash.h"
#include "enemies/core/EnemyExplode.h"
#include "enemies/core/EnemyHealth.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/presentation/Animator.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ExplosiveDroid);

using namespace dash;

namespace {

constexpr float BurstLifetime = 8;

}  // namespace

// ---- chase ----

void ExplosiveDroidChase::Enter(EnemyContext context) {
  SetBool(context, "Move", true);
}

void ExplosiveDroidChase::Update(EnemyContext context) {
  if (!context.Target) {
    ResetPath(context);  // nothing to chase yet: hold still
    return;
  }
  ChaseTarget(context);
}

void ExplosiveDroidChase::Exit(EnemyContext context) {
  SetBool(context, "Move", false);
  ResetPath(context);
}

void ExplosiveDroidChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<ExplosiveDroid*>(&stateManager);
  if (!droid || !context.Target) return;
  if (GroundDistanceToTarget(context) <= Droid().AttackDistance &&
      LineOfSight(*context.Enemy, *context.Target))
    stateManager.SwitchState(droid->AimState);
}

// ---- aim ----

void ExplosiveDroidAim::Enter(EnemyContext context) {
  _attack = false;
  SetStopped(context, true);
  SetBool(context, "Aim", true);
  _aimTimer = SimpleTimer::CreateFromSeconds(Droid().GetAimTime());
  if (auto* line = _aimLine.Get())
    if (context.Target) line->Show(*context.Target);
  if (auto* feedback = _feedback.Get()) feedback->Play();
}

void ExplosiveDroidAim::Update(EnemyContext context) {
  if (auto* line = _aimLine.Get())
    if (_aimTimer && _aimTimer->RemainingTime() < line->HideAimAnimationDuration()) line->Hide(true);
  if (context.Target && LineOfSight(*context.Enemy, *context.Target)) RotateTowardsTarget(context);
}

void ExplosiveDroidAim::Exit(EnemyContext context) {
  SetStopped(context, false);
  SetBool(context, "Aim", false);
  if (auto* line = _aimLine.Get()) line->Hide(false);
  if (!_attack)
    if (auto* feedback = _feedback.Get()) feedback->Stop();
}

void ExplosiveDroidAim::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* droid = dynamic_cast<ExplosiveDroid*>(&stateManager);
  if (!droid) return;
  if (SimpleTimer::Expired(_aimTimer)) {
    _attack = true;
    stateManager.SwitchState(droid->AttackState);
  } else if (!context.Target || !LineOfSight(*context.Enemy, *context.Target)) {
    stateManager.SwitchState(droid->ChaseState);
  }
}

// ---- attack ----

void ExplosiveDroidAttack::Enter(EnemyContext context) {
  _attackSpeed = 0;
  _delayTimer = SimpleTimer::CreateFromSeconds(_stats->GetAttackDelay());
  SetBool(context, "Attack", true);
}

void ExplosiveDroidAttack::Update(EnemyContext context) {
  if (!SimpleTimer::Expired(_delayTimer)) return;
  const float dt = pb::Time::DeltaTime();
  _attackSpeed += _stats->AttackAcceleration * dt;
  const pb::Vector3 forward = context.Enemy->Forward();
  Move(context, forward * (_attackSpeed * dt * (context.Chilled ? _chillSpeedModifier : 1)));
  pb::Vector3 normal;
  bool explode = (context.Target && GroundDistanceToTarget(context) <= _targetDistance) ||
                 EdgeAhead(context, context.Enemy->GetPosition() + forward * _collisionDistance, normal);
  if (!explode) return;
  if (auto* droid = context.Enemy->GetGameObject().GetComponent<ExplosiveDroid>()) droid->Explode();
}

void ExplosiveDroidAttack::Exit(EnemyContext context) {
  SetBool(context, "Attack", false);
}

// ---- host ----

std::shared_ptr<const ExplosiveDroidStats> ExplosiveDroid::DroidStats() const {
  static const auto defaults = std::make_shared<const ExplosiveDroidStats>();
  if (_stats) return _stats;
  return defaults;
}

std::shared_ptr<const EnemyStats> ExplosiveDroid::SharedStats() const {
  return DroidStats();
}

void ExplosiveDroid::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<ExplosiveDroidChase>(SharedStats(), chill);
  AimState = std::make_shared<ExplosiveDroidAim>(SharedStats(), chill, _aimLine, _feedback);
  AttackState = std::make_shared<ExplosiveDroidAttack>(DroidStats(), chill);
}

float ExplosiveDroid::ExplodeDamage(float distance) const {
  const ExplosiveDroidStats& s = Droid();
  float falloff = s.DamageRadius > 0 ? std::clamp(1 - distance / s.DamageRadius, 0.0f, 1.0f) : 0.0f;
  return std::max(1.0f, s.GetExplodeDamage() * falloff);
}

void ExplosiveDroid::Explode() {
  const pb::Vector3 at = GetTransform().GetPosition();
  EnemyContext c = CreateContext();
  // The falloff is measured to the target, as the droid sees it; without one, to each robot.
  for (pb::Collider* collider :
       pb::Physics::OverlapSphere(at, Droid().DamageRadius, pb::LayerMask::GetMask({"Players"}))) {
    pb::Vector3 position = collider->GetTransform().GetPosition();
    if (!Vector3Extensions::LineOfSight(at, position)) continue;
    auto* player = collider->GetGameObject().GetComponent<Player>();
    if (!player) continue;
    pb::Vector3 target = c.Target ? c.Target->GetPosition() : position;
    player->TakeDamage(ExplodeDamage(pb::Vec3::Magnitude(target - at)), PlayerDamageSource::Default);
  }
  if (auto* health = GetComponent<EnemyHealth>())
    health->TakeDamage(
        EnemyDamage(std::numeric_limits<float>::max(), {0, 1, 0}, EnemyDamageSource::Self, {0, 0, 0}, 0));
}

void ExplosiveDroid::Shatter(const EnemyDamage& damage) {
  if (damage.Source != EnemyDamageSource::Self) {
    Enemy::Shatter(damage);
    return;
  }
  if (!_explodeTemplate.IsSet()) return;
  pb::Transform& t = GetTransform();
  auto* body = pb::Engine::Current().Instantiate(_explodeTemplate, t.GetPosition(), t.GetRotation());
  if (body) {
    if (auto* explode = body->GetComponent<EnemyExplode>()) explode->Play(damage);
    body->Destroy(BurstLifetime);  // as long as a wreck; the pieces blast and go long before
  }
  PlayExplosionFeedback();
}

void ExplosiveDroid::PlayExplosionFeedback() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ExplosiveEnemy_Explode();
}

void ExplosiveDroid::KnockbackAnimate(const EnemyDamage&) {
  if (auto* animator = GetAnimator())
    animator->SetTrigger(pb::Random::Range(0, 2) == 0 ? "KnockbackV1" : "KnockbackV2");
}

void ExplosiveDroid::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ExplosiveEnemy_Destroyed();
}

}  // namespace planetbot
