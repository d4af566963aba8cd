#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/physics/ForceMode.h"

class btRigidBody;

namespace pb {

class Collider;

/// Makes the first collider on its object (or, when it has none, on its children) a Bullet
/// body: dynamic (moved by forces and gravity) or kinematic (moved by the game, pushing
/// dynamic bodies). Other colliders on the object and its children follow the object and
/// count as attached to this body. Forces and
/// kinematic moves take effect at the next fixed step; velocities read what the last step left.
class Rigidbody : public Component {
 public:
  float Mass = 1;             ///< kilograms, > 0
  float Drag = 0;             ///< linear damping per second, >= 0
  float AngularDrag = 0.05f;  ///< angular damping per second, >= 0
  bool UseGravity = true;
  bool FreezeRotation = false;  ///< keeps the body upright (no angular motion)
  /// For fast kinematic bodies (shots): a `MovePosition` sweeps the body's shape from where it
  /// is to the new position and stops it just inside the first solid collider its layer
  /// touches, so the step's contacts report it however thin the collider. Triggers and the
  /// colliders it already touches do not stop it. Needs a convex shape (box, sphere, capsule).
  bool SweepMoves = false;

  bool GetIsKinematic() const { return _kinematic; }
  void SetIsKinematic(bool kinematic);

  Vector3 GetVelocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 GetAngularVelocity() const;  ///< radians per second
  void SetAngularVelocity(const Vector3& velocity);
  Vector3 GetPosition() const;
  Quaternion GetRotation() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  /// Pushes the body away from `center`: full `force` at the centre, falling linearly to 0 at
  /// `radius` (measured to the closest point of the body's bounds); nothing beyond it.
  /// A radius of 0 pushes with the full force at any distance. `upwardsModifier` lowers the
  /// apparent centre by that many metres, lifting the push.
  void AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  /// Kinematic move to a pose at the next fixed step (a dynamic body is placed there).
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  /// The collider that gives this body its shape, or null.
  Collider* PrimaryCollider() const;

  static void Describe(Fields<Rigidbody>& f) {
    f.Field("Mass", &Rigidbody::Mass)
        .Field("Drag", &Rigidbody::Drag)
        .Field("AngularDrag", &Rigidbody::AngularDrag)
        .Field("UseGravity", &Rigidbody::UseGravity)
        .Field("IsKinematic", &Rigidbody::_kinematic)
        .Field("FreezeRotation", &Rigidbody::FreezeRotation)
        .Field("SweepMoves", &Rigidbody::SweepMoves);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  btRigidBody* Body() const;
  void ApplyPendingMove();

  friend class Collider;
  bool _kinematic = false;
  bool _registered = false;      // enabled and known to the world
  btRigidBody* _body = nullptr;  // owned by the world while this body has a shape
  std::optional<Vector3> _movePosition;
  std::optional<Vector3> _sweepFrom;  // where a swept move of this step started
  std::optional<Quaternion> _moveRotation;
  // Settings last given to Bullet, so changed fields are seen at the next step.
  float _appliedMass = -1, _appliedDrag = -1, _appliedAngularDrag = -1;
  bool _appliedGravity = true, _appliedFreeze = false;
};

}  // namespace pb
