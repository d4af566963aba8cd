#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/RenderTexture.h"

namespace pb {

/// A perspective camera looking along its object's forward (+z) in the game's left-handed
/// frame. Screen points are pixels from the bottom-left corner, with the depth in metres
/// along the forward axis as z: negative for points behind the camera.
class Camera : public Component {
 public:
  float FieldOfView = 60;                        ///< vertical, degrees, 1..179
  float NearClipPlane = 0.3f;                    ///< metres, > 0
  float FarClipPlane = 1000;                     ///< metres, > near
  int Width = 0;                                 ///< pixels; 0: the device screen
  int Height = 0;                                ///< pixels; 0: the device screen
  std::shared_ptr<RenderTexture> TargetTexture;  ///< when set, the camera draws into it at its size

  static void Describe(Fields<Camera>& f) {
    f.Field("FieldOfView", &Camera::FieldOfView)
        .Field("NearClipPlane", &Camera::NearClipPlane)
        .Field("FarClipPlane", &Camera::FarClipPlane)
        .Field("Width", &Camera::Width)
        .Field("Height", &Camera::Height);
  }

  /// The first active camera on an object tagged "MainCamera", or null.
  static Camera* Main();

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  /// (x, y) in pixels and z the signed depth in metres.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  /// The world point at screen pixel (x, y) and depth z metres in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  /// Screen pixels to 0..1 across the camera's picture.
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
};

}  // namespace pb
