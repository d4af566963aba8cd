/*
 * Shared movement and aiming helpers for enemy states, working on the context passed in and the
 * stats held by the state. The body turns about the vertical axis while the optional container
 * pitches in its own local space, so the two together aim at a target. Turning goes through
 * TurnTowards, which advances by one frame's share per call, so a state has to call these helpers
 * every frame. The angle and sight checks change nothing.
 */
#include "enemies/core/EnemyState.h"

#include <cmath>

#include "enemies/core/EnemyContextCalls.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"

namespace planetbot {

namespace {

float FrameTime() {
  return pb::Engine::Current().DeltaTime();
}

float RotationAngle(const pb::Quaternion& a, const pb::Quaternion& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. Above the
  // threshold, roughly 0.16 degrees apart, the result is exactly 0, which TurnTowards relies on to
  // snap to the goal and avoid dividing by zero.
  float dot = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  if (dot > 0.999999f) return 0;
  return pb::Quat::Angle(a, b);
}

}  // namespace

pb::Quaternion EnemyState::TurnTowards(const pb::Quaternion& current, const pb::Quaternion& goal,
                                       float speed) {
  float a = RotationAngle(current, goal);
  if (a == 0) return goal;
  // At 300 degrees a second and a 0.02 second frame the step is 6 degrees: a goal 90 degrees away
  // gives a fraction of 6 / 90, one 4 degrees away is capped at 1 and reached.
  float step = speed * FrameTime();
  return pb::Quat::Slerp(current, goal, std::min(1.0f, step / a));
}

pb::Vector3 EnemyState::TurnAboutUp(const pb::Vector3& d, float degrees) {
  return pb::Quat::AngleAxis(degrees, pb::Vec3::Up) * d;
}

void EnemyState::ChaseTarget(const EnemyContext& context) const {
  auto* agent = context.NavMeshAgent;
  if (!agent) return;
  float m = context.Chilled ? _chillSpeedModifier : 1;
  // Set on every call, before the early returns, so a chill that starts or ends changes the speed
  // even while the current path is kept.
  agent->Speed = m * _stats->GetChaseSpeed();
  agent->AngularSpeed = m * _stats->GetChaseAngularSpeed();
  if (!context.Target || !OnMesh(context)) return;
  pb::Vector3 target = context.Target->GetPosition();
  // A path still being computed counts as one, so the request is not restarted each frame.
  if ((agent->HasPath() || agent->PathPending()) &&
      Vector3Extensions::GroundDistance(agent->GetDestination(), target) <= 0.5f)
    return;
  agent->SetDestination(target);
}

void EnemyState::ResetPath(const EnemyContext& context) const {
  if (OnMesh(context)) context.NavMeshAgent->ResetPath();
}

void EnemyState::RotateTowardsTarget(const EnemyContext& context) const {
  if (context.Target) RotateTowardsPosition(context, context.Target->GetPosition());
}

void EnemyState::RotateTowardsPosition(const EnemyContext& context, const pb::Vector3& position) const {
  pb::Transform& t = *context.Enemy;
  pb::Quaternion goal = Vector3Extensions::GroundLookRotation(t.GetPosition(), position);
  t.SetRotation(TurnTowards(t.GetRotation(), goal, _stats->ChaseAngularSpeed));
}

void EnemyState::RotateTowardsTargetV2(const EnemyContext& context, float offset) const {
  if (!context.Target) return;
  pb::Transform& t = *context.Enemy;
  pb::Vector3 d = TurnAboutUp(context.Target->GetPosition() - t.GetPosition(), offset);
  // Height is dropped so the body stays upright. A target straight above or below leaves a zero
  // vector with no heading, and the body then keeps its rotation.
  pb::Vector3 flat(d.x, 0, d.z);
  if (pb::Vec3::SqrMagnitude(flat) > 0)
    t.SetRotation(TurnTowards(t.GetRotation(), pb::Quat::LookRotation(flat), _stats->ChaseAngularSpeed));
  if (auto* c = context.Container) {
    // The ground distance serves as forward, leaving only pitch: an offset of (3, 2, 4) becomes
    // (0, 2, 5), about 22 degrees up.
    pb::Vector3 pitch(0, d.y, std::sqrt(d.x * d.x + d.z * d.z));
    c->SetLocalRotation(
        TurnTowards(c->GetLocalRotation(), pb::Quat::LookRotation(pitch), _stats->VerticalAimSpeed));
  }
}

void EnemyState::RotateContainer(const EnemyContext& context) const {
  auto* c = context.Container;
  if (!c || !context.Target) return;
  pb::Vector3 enemy = context.Enemy->GetPosition(), target = context.Target->GetPosition();
  pb::Vector3 pitch(0, target.y - enemy.y, Vector3Extensions::GroundDistance(enemy, target));
  c->SetLocalRotation(
      TurnTowards(c->GetLocalRotation(), pb::Quat::LookRotation(pitch), _stats->VerticalAimSpeed));
}

void EnemyState::RotateUp(const EnemyContext& context) const {
  if (auto* c = context.Container)
    c->SetLocalRotation(TurnTowards(c->GetLocalRotation(), pb::Quat::Identity, _stats->VerticalAimSpeed));
}

bool EnemyState::CheckAttackAngle(const EnemyContext& context, float maxAttackAngle) const {
  if (!context.Target) return false;
  return CheckAttackAngle(context, context.Target->GetPosition(), maxAttackAngle);
}

bool EnemyState::CheckAttackAngle(const EnemyContext& context, const pb::Vector3& attackPosition,
                                  float maxAttackAngle) const {
  pb::Transform& t = *context.Enemy;
  return Vector3Extensions::GroundAngle(t.Forward(), attackPosition - t.GetPosition()) < maxAttackAngle;
}

bool EnemyState::CheckAttackAngleV2(const EnemyContext& context, float maxAttackAngle, float offset) const {
  if (!context.Target) return false;
  // The offset should match the one given to RotateTowardsTargetV2, or the check measures a
  // different direction from the one being turned to.
  pb::Vector3 d = TurnAboutUp(context.Target->GetPosition() - context.Enemy->GetPosition(), offset);
  pb::Vector3 forward = context.Container ? context.Container->Forward() : context.Enemy->Forward();
  float denominator = std::sqrt(pb::Vec3::SqrMagnitude(d) * pb::Vec3::SqrMagnitude(forward));
  // If either vector is practically zero the angle stays 0, which passes for any positive limit.
  float angle = 0;
  if (denominator >= 1e-15f) {
    // Rounding can push the ratio slightly past 1, where acos gives NaN and the comparison below
    // would fail.
    float cos = std::clamp(pb::Vec3::Dot(d, forward) / denominator, -1.0f, 1.0f);
    angle = std::acos(cos) * pb::Mathf::Rad2Deg;
  }
  return angle < maxAttackAngle;
}

bool EnemyState::LineOfSight(const pb::Vector3& enemyPosition, const pb::Vector3& targetPosition) {
  // Built on the first call and reused afterwards.
  static const uint32_t mask = pb::LayerMask::GetMask({"Covers", "Ramps"});
  return !pb::Physics::Linecast(enemyPosition + pb::Vec3::Up, targetPosition + pb::Vec3::Up, mask);
}

bool EnemyState::LineOfSight(const pb::Transform& enemy, const pb::Transform& target) {
  return LineOfSight(enemy.GetPosition(), target.GetPosition());
}

bool EnemyState::LineOfSight(const pb::Transform& enemy, const pb::Transform& target, float thickness) {
  pb::Vector3 a = enemy.GetPosition(), b = target.GetPosition();
  if (!LineOfSight(a, b)) return false;
  // Both ends move by the same amount, so the lines stay parallel: a thickness of 1 puts them 0.5
  // to each side. The shift follows the enemy's right, so the full width is covered only when it
  // faces the target.
  pb::Vector3 shift = enemy.Right() * (thickness / 2);
  if (!LineOfSight(a + shift, b + shift)) return false;
  return LineOfSight(a - shift, b - shift);
}

}  // namespace planetbot
