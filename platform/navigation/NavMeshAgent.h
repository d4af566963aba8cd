#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/navigation/NavMeshHit.h"

class dtPathCorridor;

namespace pb {

/// Walks its object over the navigation mesh. Each agent keeps its own Detour path
/// corridor: a path is planned at once when a destination is set (so a path is never
/// pending), then followed corner by corner, accelerating to `Speed`, braking into the
/// destination when `AutoBraking` is on and stopping `StoppingDistance` short of it.
/// Agents do not steer around each other. When enabled (and after every mesh build) the
/// agent snaps to the nearest point of the mesh; an agent that found none is off the mesh
/// until it is warped onto it or its object is moved, when it looks again.
class NavMeshAgent : public Component {
 public:
  float Speed = 3.5f;          ///< metres per second, >= 0
  float AngularSpeed = 120;    ///< degrees per second, >= 0
  float Acceleration = 8;      ///< metres per second squared, > 0
  float StoppingDistance = 0;  ///< metres, >= 0
  bool AutoBraking = true;
  float Radius = 0.5f;         ///< metres, > 0
  float Height = 2;            ///< metres, > 0
  float BaseOffset = 0;        ///< metres between the mesh and the object's origin
  bool UpdatePosition = true;  ///< the agent moves the transform
  bool UpdateRotation = true;  ///< the agent turns the transform towards where it goes
  bool UpdateUpAxis = true;    ///< turning keeps the transform upright; off, only the heading turns

  NavMeshAgent();
  ~NavMeshAgent() override;

  bool IsOnNavMesh() const { return _onMesh; }
  /// Plans a path to the mesh point nearest `target`; false when none is near or reachable.
  /// Raises an invalid-operation error when the agent is not on the mesh.
  bool SetDestination(const Vector3& target);
  Vector3 GetDestination() const { return _destination; }
  bool HasPath() const { return _hasPath; }
  bool PathPending() const { return false; }
  /// Metres along the path to the destination (0 without a path).
  float RemainingDistance() const;
  void ResetPath();
  bool GetIsStopped() const;
  void SetIsStopped(bool stopped);
  Vector3 GetVelocity() const { return _velocity; }
  /// Overrides the velocity: the next update moves with it, without turning the object, before
  /// steering resumes.
  void SetVelocity(const Vector3& velocity);
  /// Moves by a world offset at once, sliding along the mesh edges; the path is kept.
  void Move(const Vector3& offset);
  /// Places the agent at the mesh point nearest `position`, dropping its path.
  bool Warp(const Vector3& position);
  /// A mesh ray from the agent towards `target` (see NavMesh::Raycast).
  bool Raycast(const Vector3& target, NavMeshHit& hit) const;
  /// The agent's position on the mesh.
  Vector3 GetNextPosition() const { return _position; }

  static void Describe(Fields<NavMeshAgent>& f) {
    f.Field("Speed", &NavMeshAgent::Speed)
        .Field("AngularSpeed", &NavMeshAgent::AngularSpeed)
        .Field("Acceleration", &NavMeshAgent::Acceleration)
        .Field("StoppingDistance", &NavMeshAgent::StoppingDistance)
        .Field("AutoBraking", &NavMeshAgent::AutoBraking)
        .Field("Radius", &NavMeshAgent::Radius)
        .Field("Height", &NavMeshAgent::Height)
        .Field("BaseOffset", &NavMeshAgent::BaseOffset)
        .Field("UpdatePosition", &NavMeshAgent::UpdatePosition)
        .Field("UpdateRotation", &NavMeshAgent::UpdateRotation)
        .Field("UpdateUpAxis", &NavMeshAgent::UpdateUpAxis);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMesh;
  void Step(float dt);
  bool Snap(const Vector3& near);
  bool Plan(const Vector3& target);
  void RequireOnMesh(const char* what) const;
  void WriteTransform();
  void Turn(const Vector3& direction, float dt);

  std::unique_ptr<dtPathCorridor> _corridor;
  bool _onMesh = false;
  bool _hasPath = false;
  bool _stopped = false;
  bool _velocityOverride = false;
  bool _pushed = false;  // moving by an override (or braking after one), not steering
  uint64_t _meshRevision = 0;
  Vector3 _position{0, 0, 0};
  Vector3 _destination{0, 0, 0};
  Vector3 _velocity{0, 0, 0};
  Vector3 _written{0, 0, 0};  // the transform position the agent last wrote
};

}  // namespace pb
