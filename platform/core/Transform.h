#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace pb {

class GameObject;

/// Position, rotation and scale of a game object relative to its parent (see Math.h for
/// the frame). Every game object has exactly one; the hierarchy itself is kept by the
/// game objects.
class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(&owner) {}

  GameObject& GetGameObject() const { return *_owner; }
  Transform* GetParent() const;

  Vector3 GetLocalPosition() const { return _localPosition; }
  Quaternion GetLocalRotation() const { return _localRotation; }
  Vector3 GetLocalScale() const { return _localScale; }
  Vector3 GetLocalEulerAngles() const;
  void SetLocalPosition(const Vector3& p);
  void SetLocalRotation(const Quaternion& q);
  void SetLocalScale(const Vector3& s);
  void SetLocalEulerAngles(const Vector3& degrees);

  Vector3 GetPosition() const;
  Quaternion GetRotation() const;
  Vector3 GetEulerAngles() const;
  /// Product of the scales up the hierarchy (rotation ignored).
  Vector3 GetLossyScale() const;
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  void SetEulerAngles(const Vector3& degrees);
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  /// Turns the object so its forward points along `forward` (zero keeps the rotation).
  void SetForward(const Vector3& forward);

  void Translate(const Vector3& worldOffset) { SetPosition(GetPosition() + worldOffset); }
  /// Rotates by Euler angles in degrees, about the object's own axes.
  void Rotate(const Vector3& degrees);
  /// Rotates about a world axis through a world point.
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPoint, const Vector3& up = Vec3::Up);

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const;
  Vector3 InverseTransformDirection(const Vector3& world) const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;

  /// Changes whenever this transform or any ancestor moves or is re-parented; lets
  /// caches (physics, batching) see that a world pose changed.
  uint64_t WorldVersion() const;
  /// The newest stamp given to any transform: unchanged means nothing anywhere has moved.
  static uint64_t LatestVersion();

 private:
  friend class GameObject;
  void Touch();

  GameObject* _owner;
  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1, 1, 1};
  uint64_t _version = 1;
};

}  // namespace pb
