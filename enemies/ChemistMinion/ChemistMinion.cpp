#include "enemies/ChemistMinion/ChemistMinion.h"

#include <algorithm>
#include <limits>

#include "enemies/common/EnemyDash.h"
#include "enemies/core/EnemyExplode.h"
#include "enemies/core/EnemyHealth.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ChemistMinion);

using namespace dash;

namespace {

constexpr float BurstLifetime = 8;

}  // namespace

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
  if (_aimTimer && SimpleTimer::Expired(_aimTimer)) {
    _attack = true;
    stateManager.SwitchState(minion->AttackState);
  } else if (!context.Target || !LineOfSight(*context.Enemy, *context.Target)) {
    stateManager.SwitchState(minion->ChaseState);
  }
}

// ---- attack ----

void ChemistMinionAttack::Enter(EnemyContext context) {
  _attackSpeed = 0;
  _delayTimer = SimpleTimer::CreateFromSeconds(_stats->GetAttackDelay());
  SetBool(context, "Attack", true);
}

void ChemistMinionAttack::Update(EnemyContext context) {
  if (!SimpleTimer::Expired(_delayTimer)) return;
  const float dt = pb::Time::DeltaTime();
  _attackSpeed += _stats->AttackAcceleration * dt;
  const pb::Vector3 forward = context.Enemy->Forward();
  Move(context, forward * (_attackSpeed * dt * (context.Chilled ? _chillSpeedModifier : 1)));
  pb::Vector3 normal;
  bool explode = (context.Target && GroundDistanceToTarget(context) <= _targetDistance) ||
                 EdgeAhead(context, context.Enemy->GetPosition() + forward * _collisionDistance, normal);
  if (!explode) return;
  if (auto* minion = context.Enemy->GetGameObject().GetComponent<ChemistMinion>()) minion->Explode();
}

void ChemistMinionAttack::Exit(EnemyContext context) {
  SetBool(context, "Attack", false);
}

// ---- host ----

std::shared_ptr<const ChemistMinionStats> ChemistMinion::MinionStats() const {
  static const auto defaults = std::make_shared<const ChemistMinionStats>();
  if (_stats) return _stats;
  return defaults;
}

std::shared_ptr<const EnemyStats> ChemistMinion::SharedStats() const {
  return MinionStats();
}

void ChemistMinion::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<ChemistMinionChase>(SharedStats(), chill, InstanceID());
  AimState = std::make_shared<ChemistMinionAim>(SharedStats(), chill, _aimLine, _feedback);
  AttackState = std::make_shared<ChemistMinionAttack>(MinionStats(), chill);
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

float ChemistMinion::ExplodeDamage(float distance) const {
  const ChemistMinionStats& s = *MinionStats();
  float falloff = s.DamageRadius > 0 ? std::clamp(1 - distance / s.DamageRadius, 0.0f, 1.0f) : 0.0f;
  return std::max(1.0f, s.GetExplodeDamage() * falloff);
}

void ChemistMinion::Explode() {
  const pb::Vector3 at = GetTransform().GetPosition();
  EnemyContext c = CreateContext();
  for (pb::Collider* collider :
       pb::Physics::OverlapSphere(at, MinionStats()->DamageRadius, pb::LayerMask::GetMask({"Players"}))) {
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

void ChemistMinion::Shatter(const EnemyDamage& damage) {
  if (damage.Source != EnemyDamageSource::Self) {
    Enemy::Shatter(damage);
    return;
  }
  if (!_explodeTemplate.IsSet()) return;
  pb::Transform& t = GetTransform();
  if (auto* body = pb::Engine::Current().Instantiate(_explodeTemplate, t.GetPosition(), t.GetRotation())) {
    if (auto* explode = body->GetComponent<EnemyExplode>()) explode->Play(damage);
    body->Destroy(BurstLifetime);  // as long as a wreck
  }
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistMinion_Explode();
}

void ChemistMinion::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistMinion_Destroyed();
}

}  // namespace planetbot
