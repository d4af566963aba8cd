#pragma once

#include "enemies/core/EnemyContext.h"
#include "enemies/core/EnemyContextCalls.h"
#include "enemies/core/EnemyState.h"
#include "enemies/core/IEnemyState.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/presentation/Animator.h"

namespace planetbot::dash {

// What the dashing and bouncing kinds share: they move by the agent's `Move` (clamped to the
// mesh) and find the edges ahead by mesh rays. The mesh keeps its margin from the walls, so an
// edge comes that margin before a wall.

inline void Move(const EnemyContext& c, const pb::Vector3& offset) {
  if (OnMesh(c)) c.NavMeshAgent->Move(offset);
}

/// Whether a mesh ray from the agent to `point` meets an edge; `normal` is then the edge's
/// horizontal normal (unit, or zero for a degenerate one).
inline bool EdgeAhead(const EnemyContext& c, const pb::Vector3& point, pb::Vector3& normal) {
  if (!OnMesh(c)) return false;
  pb::NavMeshHit hit;
  if (!c.NavMeshAgent->Raycast(point, hit)) return false;
  pb::Vector3 n(hit.Normal.x, 0, hit.Normal.z);
  float length = pb::Vec3::Magnitude(n);
  normal = length > 1e-5f ? n / length : pb::Vector3{0, 0, 0};
  return true;
}

/// `d` reflected on the unit normal `n`.
inline pb::Vector3 Reflect(const pb::Vector3& d, const pb::Vector3& n) {
  return d - n * (2 * pb::Vec3::Dot(d, n));
}

/// `v` normalised, zero when shorter than 1e-5.
inline pb::Vector3 NormalisedOrZero(const pb::Vector3& v) {
  float length = pb::Vec3::Magnitude(v);
  return length < 1e-5f ? pb::Vector3{0, 0, 0} : v / length;
}

/// The way out of an aim: to `attack` once the aim time ran out (`aimTimer` set and expired;
/// `attacking` is set first, for the aim's exit to see), else back to `chase` when the target
/// is gone or out of sight.
inline void LeaveAim(const EnemyContext& c, IEnemyStateManager& manager, const SimpleTimerRef& aimTimer,
                     bool& attacking, const EnemyStateRef& attack, const EnemyStateRef& chase) {
  if (SimpleTimer::Expired(aimTimer)) {
    attacking = true;
    manager.SwitchState(attack);
  } else if (!c.Target || !EnemyState::LineOfSight(*c.Enemy, *c.Target)) {
    manager.SwitchState(chase);
  }
}

}  // namespace planetbot::dash
