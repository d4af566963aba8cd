#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"

namespace pb {

/// One shot of the camera rig: a pose the main camera takes while this camera is live. With
/// a follow target it keeps `FollowOffset` from the target, lagging by its damping. The live
/// camera is the enabled one with the highest priority (the latest raised among equals); the
/// `CameraBrain` blends between them.
class VirtualCamera : public Component {
 public:
  Handle<GameObject> Follow;      ///< target to follow; none: the camera stays where placed
  Vector3 FollowOffset{0, 0, 0};  ///< metres from the target, world axes
  float Damping = 0;              ///< seconds to catch up with the target (about 99 %); 0: rigid
  float FieldOfView = 60;         ///< vertical, degrees, 1..179

  static void Describe(Fields<VirtualCamera>& f) {
    f.Field("Priority", &VirtualCamera::_priority)
        .Field("Follow", &VirtualCamera::Follow)
        .Field("FollowOffset", &VirtualCamera::FollowOffset)
        .Field("Damping", &VirtualCamera::Damping)
        .Field("FieldOfView", &VirtualCamera::FieldOfView);
  }

  int GetPriority() const { return _priority; }
  void SetPriority(int priority);
  /// Orders cameras of equal priority: higher was raised or enabled later.
  uint64_t ActivationStamp() const { return _stamp; }

  /// Tells the camera its target jumped by `delta`, so it moves along at once instead of
  /// damping after the jump.
  void OnTargetObjectWarped(GameObject& target, const Vector3& delta);

  /// Moves towards the follow target (called by the camera rig after all updates).
  void UpdateCamera(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _priority = 10;
  uint64_t _stamp = 0;
  bool _placed = false;
};

}  // namespace pb
