#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/presentation/Sequence.h"
#include "platform/presentation/Tween.h"

namespace pb {

class Transform;

/// Makes tweens on the running engine's tween manager.
///
/// Two tweens of the same property of the same target run side by side: each frame the one
/// made later writes last. Making a new tween does not stop an older one; a caller that
/// wants the new tween to replace the old calls `Kill(target)` (or keeps the old handle and
/// kills it) first. Transform tweens have the transform as their target and die silently
/// when its object is destroyed.
class Tweens {
 public:
  /// A tween of any value through a getter and a setter (how canvas and material properties
  /// plug in). `duration` in seconds (a speed with `SetSpeedBased`).
  static Tween To(std::function<float()> getter, std::function<void(const float&)> setter, float endValue,
                  float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                  Vector2 endValue, float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                  Vector3 endValue, float duration);
  /// Also colours (r, g, b, a).
  static Tween To(std::function<Vector4()> getter, std::function<void(const Vector4&)> setter,
                  Vector4 endValue, float duration);

  // ---- transform properties ----
  static Tween Move(Transform& transform, const Vector3& end, float duration);
  static Tween MoveX(Transform& transform, float end, float duration);
  static Tween MoveY(Transform& transform, float end, float duration);
  static Tween MoveZ(Transform& transform, float end, float duration);
  static Tween LocalMove(Transform& transform, const Vector3& end, float duration);
  static Tween LocalMoveX(Transform& transform, float end, float duration);
  static Tween LocalMoveY(Transform& transform, float end, float duration);
  static Tween LocalMoveZ(Transform& transform, float end, float duration);
  /// World Euler angles in degrees, each angle taking the short way round.
  static Tween Rotate(Transform& transform, const Vector3& endDegrees, float duration);
  static Tween LocalRotate(Transform& transform, const Vector3& endDegrees, float duration);
  static Tween Scale(Transform& transform, const Vector3& end, float duration);
  static Tween Scale(Transform& transform, float end, float duration);

  /// An empty sequence, to fill with `Append`, `Join`, `Insert` and callbacks.
  static Sequence NewSequence();

  /// Kills the tweens of `target` (with `complete`, they first jump to their ends); returns
  /// how many were killed.
  static int Kill(const void* target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const void* target);
};

}  // namespace pb
