/*
 * Computes world poses from local ones on demand: a getter walks up the parents that the game
 * objects keep, and no world value is cached. World setters convert their input into the parent's
 * space and pass it to the local setters. Those setters store the value and stamp the transform
 * from one process-wide counter, which callers compare to see that a pose may have changed.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"

namespace pb {

namespace {
uint64_t g_stamp = 0;
uint64_t NextStamp() {
  return ++g_stamp;
}
}  // namespace

uint64_t Transform::LatestVersion() {
  return g_stamp;
}

void Transform::Touch() {
  _version = NextStamp();
}

Transform* Transform::GetParent() const {
  GameObject* p = _owner->GetParent();
  return p ? &p->GetTransform() : nullptr;
}

Vector3 Transform::GetLocalEulerAngles() const {
  return Quat::EulerAngles(_localRotation);
}
void Transform::SetLocalPosition(const Vector3& p) {
  _localPosition = p;
  Touch();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  _localRotation = glm::normalize(q);
  Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
  _localScale = s;
  Touch();
}
void Transform::SetLocalEulerAngles(const Vector3& d) {
  SetLocalRotation(Quat::Euler(d));
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  // Read right to left: scale first, then rotate, then translate. With scale 2, no rotation and
  // position (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0) in the parent's space.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                    glm::scale(glm::mat4(1.0f), _localScale);
  Transform* parent = GetParent();
  return parent ? parent->LocalToWorldMatrix() * local : local;
}

// Needs a non-zero scale on every axis up the chain, as a flattened axis has no inverse.
glm::mat4 Transform::WorldToLocalMatrix() const {
  return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::GetPosition() const {
  Transform* parent = GetParent();
  return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

// The parent's rotation stands on the left, so the local one is applied first. Normalizing at each
// level keeps rounding from building up along deep chains.
Quaternion Transform::GetRotation() const {
  Transform* parent = GetParent();
  return parent ? glm::normalize(parent->GetRotation() * _localRotation) : _localRotation;
}

Vector3 Transform::GetEulerAngles() const {
  return Quat::EulerAngles(GetRotation());
}

Vector3 Transform::GetLossyScale() const {
  Transform* parent = GetParent();
  return parent ? parent->GetLossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const Vector3& p) {
  Transform* parent = GetParent();
  // With an unrotated parent at (10, 0, 0) and scale 2, the world point (14, 0, 0) is stored as
  // (2, 0, 0).
  SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
  Transform* parent = GetParent();
  // Undoes the parent's turn: under a parent at 30 degrees, a world angle of 90 about the same
  // axis is stored as 60.
  SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * q : q);
}

void Transform::SetEulerAngles(const Vector3& d) {
  SetRotation(Quat::Euler(d));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::Forward() const {
  return GetRotation() * Vec3::Forward;
}
Vector3 Transform::Right() const {
  return GetRotation() * Vec3::Right;
}
Vector3 Transform::Up() const {
  return GetRotation() * Vec3::Up;
}

void Transform::SetForward(const Vector3& forward) {
  // The limit is on the squared length, so vectors shorter than about 1e-6 count as having no
  // direction.
  if (Vec3::SqrMagnitude(forward) < 1e-12f) return;
  SetRotation(Quat::LookRotation(forward, Vec3::Up));
}

void Transform::Rotate(const Vector3& degrees) {
  SetLocalRotation(_localRotation * Quat::Euler(degrees));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  Vector3 p = GetPosition();
  // Turns the offset from the pivot, not the position itself. Half a turn about the up axis
  // through (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
  SetPosition(point + q * (p - point));
  SetRotation(q * GetRotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
  Vector3 d = worldPoint - GetPosition();
  if (Vec3::SqrMagnitude(d) < 1e-12f) return;
  SetRotation(Quat::LookRotation(d, up));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}
// Uses the rotation alone, so unlike `TransformPoint` it ignores position and scale and keeps the
// vector's length.
Vector3 Transform::TransformDirection(const Vector3& local) const {
  return GetRotation() * local;
}
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return glm::inverse(GetRotation()) * world;
}

uint64_t Transform::WorldVersion() const {
  // Every change stamps a value from one ever-growing counter, so the largest stamp up
  // the chain changes whenever any part of it moves (re-parenting stamps the child).
  uint64_t v = _version;
  // With stamps 5 here, 9 on the parent and 7 above it, the result is 9.
  for (Transform* p = GetParent(); p; p = p->GetParent()) v = std::max(v, p->_version);
  return v;
}

}  // namespace pb
