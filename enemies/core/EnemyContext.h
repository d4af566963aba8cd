#pragma once

namespace pb {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace pb

namespace planetbot {

/// What a state call sees of its enemy; built afresh for every call and never kept.
struct EnemyContext {
  bool Active = false;
  pb::Transform* Enemy = nullptr;
  pb::Transform* Container = nullptr;        ///< the aim pivot; may be none
  pb::NavMeshAgent* NavMeshAgent = nullptr;  ///< may be none (turrets)
  pb::Animator* Animator = nullptr;          ///< may be none
  pb::Transform* Target = nullptr;           ///< the sensor's target; none until detected
  bool Chilled = false;
  bool AnimatorAttackState = false;
};

}  // namespace planetbot
