/*
 * Converts between world positions, screen pixels and viewport fractions for a perspective view.
 * WorldToScreenPoint brings a point into the camera's frame and divides by depth;
 * ScreenToWorldPoint takes the same steps backwards. The picture size is looked up on each call,
 * first from the target texture, then from the camera's own size, then from the device screen.
 */
#include "platform/presentation/Camera.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/core/Transform.h"

namespace pb {

PB_REGISTER_COMPONENT(Camera);

namespace {
// Points on the camera's plane would divide by zero; they count as a hair in front.
constexpr float kMinDepth = 1e-6f;
}  // namespace

Camera* Camera::Main() {
  if (!Engine::HasCurrent()) return nullptr;
  for (Camera* c : Engine::Current().FindObjectsOfType<Camera>())
    if (c->GetGameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

int Camera::PixelWidth() const {
  if (TargetTexture) return TargetTexture->Width();
  return Width > 0 ? Width : Device::ScreenWidth();
}

int Camera::PixelHeight() const {
  if (TargetTexture) return TargetTexture->Height();
  return Height > 0 ? Height : Device::ScreenHeight();
}

float Camera::Aspect() const {
  int h = PixelHeight();
  // A height of 0 gives a square picture rather than a division by zero.
  return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Transform& t = GetTransform();
  Vector3 local = Quat::Inverse(t.GetRotation()) * (world - t.GetPosition());
  float depth = local.z;
  // Only the divisor is adjusted; the returned z keeps the true depth. Behind the camera the
  // divisor stays negative, which mirrors x and y, so callers must check the sign of z.
  float d = std::fabs(depth) < kMinDepth ? kMinDepth : depth;
  // This is half the picture's height at depth 1. With a 90 degree field it is 1, so a point 5 up
  // at depth 10 has ny 0.5 and lands at 75% of the height.
  float tanHalf = std::tan(FieldOfView * Mathf::Deg2Rad / 2);
  float nx = local.x / (d * tanHalf * Aspect());
  float ny = local.y / (d * tanHalf);
  return {(nx + 1) / 2 * static_cast<float>(PixelWidth()), (ny + 1) / 2 * static_cast<float>(PixelHeight()),
          depth};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  float tanHalf = std::tan(FieldOfView * Mathf::Deg2Rad / 2);
  float nx = screen.x / static_cast<float>(PixelWidth()) * 2 - 1;
  float ny = screen.y / static_cast<float>(PixelHeight()) * 2 - 1;
  // Multiplying by depth undoes the perspective division, so at depth 0 each pixel of the picture
  // maps to the camera's own position.
  Vector3 local(nx * screen.z * tanHalf * Aspect(), ny * screen.z * tanHalf, screen.z);
  const Transform& t = GetTransform();
  return t.GetPosition() + t.GetRotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()),
          screen.z};
}

}  // namespace pb
