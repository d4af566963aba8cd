#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "platform/presentation/VirtualCamera.h"

namespace pb {

/// Drives the camera on its object from the rig's virtual cameras, after all other
/// per-frame work: the first live camera is taken at once; a change of live camera blends
/// from the pose shown at that moment to the new camera over `DefaultBlendTime` (sine
/// in-out), on the game clock unless `IgnoreTimeScale`. A change during a blend starts a
/// new blend from the blended pose.
class CameraBrain : public Component {
 public:
  float DefaultBlendTime = 2;  ///< seconds, >= 0; 0 cuts
  bool IgnoreTimeScale = false;
  EventList<> OnCameraActivated;  ///< a new camera became live (cut or blend start)
  EventList<> OnBlendStarted;
  EventList<> OnBlendFinished;

  static void Describe(Fields<CameraBrain>& f) {
    f.Field("DefaultBlendTime", &CameraBrain::DefaultBlendTime)
        .Field("IgnoreTimeScale", &CameraBrain::IgnoreTimeScale)
        .Field("OnCameraActivated", &CameraBrain::OnCameraActivated)
        .Field("OnBlendStarted", &CameraBrain::OnBlendStarted)
        .Field("OnBlendFinished", &CameraBrain::OnBlendFinished);
  }

  VirtualCamera* ActiveVirtualCamera() const { return _live.Get(); }
  bool IsBlending() const { return _blending; }
  /// 0..1 through the running blend; 1 when none runs.
  float BlendProgress() const;

  /// Follows the live camera (called by the camera rig after the virtual cameras moved).
  void UpdateBrain(VirtualCamera* live, float scaledSeconds, float realSeconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(const Vector3& position, const Quaternion& rotation, float fov);

  Handle<VirtualCamera> _live;
  bool _hadLive = false;
  bool _blending = false;
  float _blendTime = 0;
  float _blendElapsed = 0;
  Vector3 _fromPosition{0, 0, 0};
  Quaternion _fromRotation{1, 0, 0, 0};
  float _fromFov = 60;
};

}  // namespace pb
