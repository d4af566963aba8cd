#pragma once

#include "enemies/core/EnemyContext.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/presentation/Animator.h"

// The calls every kind makes on its context's agent and animator, each safe where the context
// has none of them.
namespace planetbot {

inline bool OnMesh(const EnemyContext& c) {
  return c.NavMeshAgent && c.NavMeshAgent->IsActiveAndEnabled() && c.NavMeshAgent->IsOnNavMesh();
}

/// The agent refuses to be stopped or released off the mesh.
inline void SetStopped(const EnemyContext& c, bool stopped) {
  if (OnMesh(c) && c.NavMeshAgent->GetIsStopped() != stopped) c.NavMeshAgent->SetIsStopped(stopped);
}

inline float GroundDistanceToTarget(const EnemyContext& c) {
  return Vector3Extensions::GroundDistance(c.Enemy->GetPosition(), c.Target->GetPosition());
}

inline void SetBool(const EnemyContext& c, const char* name, bool value) {
  if (c.Animator) c.Animator->SetBool(name, value);
}

inline void SetTrigger(const EnemyContext& c, const char* name) {
  if (c.Animator) c.Animator->SetTrigger(name);
}

}  // namespace planetbot
