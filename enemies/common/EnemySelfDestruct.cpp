/*
 * Runs an enemy that charges and blows itself up. The dash state waits out its delay, accelerates
 * forward and calls `Explode` on its host near the target or an edge. `Explode` hurts the players
 * in reach first and then deals the enemy a deadly hit with source `Self`. `Shatter` tells by that
 * source whether to build the burst template or leave the death to the base class.
 */
#include "enemies/common/EnemySelfDestruct.h"

#include <algorithm>
#include <limits>

#include "enemies/common/EnemyDash.h"
#include "enemies/core/EnemyExplode.h"
#include "enemies/core/EnemyHealth.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace planetbot {

using namespace dash;

namespace {

constexpr float BurstLifetime = 8;

}  // namespace

// ---- the dash ----

void EnemyDashExplodeAttack::Enter(EnemyContext context) {
  // The state object keeps its speed between runs, so a new dash has to start from rest here.
  _attackSpeed = 0;
  _delayTimer = SimpleTimer::CreateFromSeconds(_stats->GetAttackDelay());
  SetBool(context, "Attack", true);
}

void EnemyDashExplodeAttack::Update(EnemyContext context) {
  if (!SimpleTimer::Expired(_delayTimer)) return;
  const float dt = pb::Time::DeltaTime();
  // Speed grows before the move: an acceleration of 20 over a 0.02 s frame gives 0.4 m/s and a
  // first step of 0.008 m.
  _attackSpeed += _stats->AttackAcceleration * dt;
  const pb::Vector3 forward = context.Enemy->Forward();
  // Chill scales the step but not the stored speed, which keeps building and applies in full once
  // the chill ends.
  Move(context, forward * (_attackSpeed * dt * (context.Chilled ? _chillSpeedModifier : 1)));
  pb::Vector3 normal;
  // Without a target, only an edge within 0.5 m ahead can end the dash.
  bool explode = (context.Target && GroundDistanceToTarget(context) <= _targetDistance) ||
                 EdgeAhead(context, context.Enemy->GetPosition() + forward * _collisionDistance, normal);
  if (!explode) return;
  if (auto* host = context.Enemy->GetGameObject().GetComponent<SelfDestructEnemy>()) host->Explode();
}

void EnemyDashExplodeAttack::Exit(EnemyContext context) {
  SetBool(context, "Attack", false);
}

// ---- the host ----

float SelfDestructEnemy::ExplodeDamage(float distance) const {
  const SelfDestructStats& s = *BlastStats();
  // With damage 100 and radius 4, a robot at 1 m takes 75; at 4 m or beyond the falloff is 0 and
  // the minimum of 1 applies. A radius of 0 skips the division and also gives 1.
  float falloff = s.DamageRadius > 0 ? std::clamp(1 - distance / s.DamageRadius, 0.0f, 1.0f) : 0.0f;
  return std::max(1.0f, s.GetExplodeDamage() * falloff);
}

void SelfDestructEnemy::Explode() {
  const pb::Vector3 at = GetTransform().GetPosition();
  EnemyContext c = CreateContext();
  // The falloff is measured to the target, as the enemy sees it; without one, to each robot.
  for (pb::Collider* collider :
       pb::Physics::OverlapSphere(at, BlastStats()->DamageRadius, pb::LayerMask::GetMask({"Players"}))) {
    pb::Vector3 position = collider->GetTransform().GetPosition();
    // Sight is tested to the collider's own position, even where the falloff below uses the
    // target's.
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

void SelfDestructEnemy::Shatter(const EnemyDamage& damage) {
  if (damage.Source != EnemyDamageSource::Self) {
    Enemy::Shatter(damage);
    return;
  }
  // An unset template ends the death here, with neither burst nor feedback.
  if (!_explodeTemplate.IsSet()) return;
  pb::Transform& t = GetTransform();
  if (auto* body = pb::Engine::Current().Instantiate(_explodeTemplate, t.GetPosition(), t.GetRotation())) {
    if (auto* explode = body->GetComponent<EnemyExplode>()) explode->Play(damage);
    body->Destroy(BurstLifetime);  // as long as a wreck; the pieces blast and go long before
  }
  PlayExplosionFeedback();
}

}  // namespace planetbot
