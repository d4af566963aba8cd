#pragma once

#include <cstdint>

#include "platform/physics/Collider.h"

namespace pb {

/// A capsule (along y) that moves only when told to, by a displacement with collide and
/// slide: it climbs steps up to `StepOffset`, walks slopes up to `SlopeLimit`, treats
/// steeper ones as walls, and keeps `SkinWidth` away from what it touches. It is never a
/// trigger; it enters trigger volumes like any collider, counting as a moving body.
/// While disabled it takes no part in the world and may be placed by its transform.
class CharacterController : public Collider {
 public:
  /// Which sides touched something during the last `Move`.
  enum CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

  float Radius = 0.5f;         ///< metres, > 0
  float Height = 2;            ///< metres, end to end, >= 2 x Radius
  float SlopeLimit = 45;       ///< degrees, 0..90
  float StepOffset = 0.3f;     ///< metres, >= 0, below Height
  float SkinWidth = 0.08f;     ///< metres, > 0
  float MinMoveDistance = 0;   ///< metres, moves shorter than this are skipped
  uint32_t ExcludeLayers = 0;  ///< layer mask the controller passes through

  /// Moves by `motion` (world metres) and returns the sides that touched.
  /// Raises an invalid-operation error when the controller is disabled.
  int Move(const Vector3& motion);
  /// Whether the last move ended standing on something.
  bool IsGrounded() const { return _grounded; }
  int GetCollisionFlags() const { return _flags; }
  /// The displacement of the last move divided by the frame time.
  Vector3 GetVelocity() const { return _velocity; }

  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
  std::array<float, 6> ShapeKey() const override;
  void AppendTriangles(std::vector<Vector3>&, std::vector<int>&) const override {}

  static void Describe(Fields<CharacterController>& f) {
    f.Field<Vector3>("Center", &CharacterController::Center)
        .Field("Radius", &CharacterController::Radius)
        .Field("Height", &CharacterController::Height)
        .Field("SlopeLimit", &CharacterController::SlopeLimit)
        .Field("StepOffset", &CharacterController::StepOffset)
        .Field("SkinWidth", &CharacterController::SkinWidth)
        .Field("MinMoveDistance", &CharacterController::MinMoveDistance)
        .Field("ExcludeLayers", &CharacterController::ExcludeLayers);
  }

 protected:
  void OnEnable() override;
  Vector3 LocalHalfExtents() const override { return Vector3(Radius, Height * 0.5f, Radius); }

 private:
  /// Sweeps the capsule from `from` by `delta`; returns the free distance and the normal hit.
  float Sweep(const Vector3& from, const Vector3& delta, Vector3& normal, bool& hit) const;
  bool Walkable(const Vector3& normal) const;

  bool _grounded = false;
  int _flags = None;
  Vector3 _velocity{0, 0, 0};
};

}  // namespace pb
