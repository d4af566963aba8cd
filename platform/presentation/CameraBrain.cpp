/*
 * Puts the object's camera at the live virtual camera's pose and field of view, by a cut or a
 * blend. UpdateBrain is given the live camera; when it differs from the last one, the pose now
 * shown is stored as the start of a blend. Later calls ease from that fixed start to the target's
 * current pose, so a target that moves during the blend is still met.
 */
#include "platform/presentation/CameraBrain.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Camera.h"
#include "platform/presentation/CameraRig.h"
#include "platform/presentation/Ease.h"

namespace pb {

PB_REGISTER_COMPONENT(CameraBrain);

void CameraBrain::OnEnable() {
  CameraRig::Current().Add(this);
}

void CameraBrain::OnDisable() {
  if (auto* rig = Engine::Current().FindSystem<CameraRig>()) rig->Remove(this);
}

float CameraBrain::BlendProgress() const {
  // No blend, or one without length, counts as complete, which also avoids dividing by zero.
  if (!_blending || _blendTime <= 0) return 1;
  return Mathf::Clamp01(_blendElapsed / _blendTime);
}

void CameraBrain::Show(const Vector3& position, const Quaternion& rotation, float fov) {
  GetTransform().SetPositionAndRotation(position, rotation);
  if (auto* camera = GetComponent<Camera>()) camera->FieldOfView = fov;
}

void CameraBrain::UpdateBrain(VirtualCamera* live, float scaledSeconds, float realSeconds) {
  float dt = IgnoreTimeScale ? realSeconds : scaledSeconds;
  // Without a live camera the last pose stays. _hadLive is kept, so the next camera is blended to
  // even after such a gap.
  if (!live) {
    _live.Reset();
    _blending = false;
    return;
  }
  if (!_live.Is(live)) {
    bool blend = _hadLive && DefaultBlendTime > 0;
    if (blend) {
      _fromPosition = GetTransform().GetPosition();
      _fromRotation = GetTransform().GetRotation();
      auto* camera = GetComponent<Camera>();
      _fromFov = camera ? camera->FieldOfView : live->FieldOfView;
      _blendTime = DefaultBlendTime;
      _blendElapsed = 0;
      dt = 0;  // the blend starts from the pose shown now
    }
    _live = live;
    _hadLive = true;
    _blending = blend;
    // The new state is set before the listeners run, so they already see the new camera and
    // whether a blend is on.
    OnCameraActivated.Invoke();
    if (blend) OnBlendStarted.Invoke();
  }
  VirtualCamera* target = _live.Get();
  if (!target) return;  // a listener disabled it; the next frame picks again
  const Transform& to = target->GetTransform();
  if (!_blending) {
    Show(to.GetPosition(), to.GetRotation(), target->FieldOfView);
    return;
  }
  _blendElapsed += dt;
  // A quarter of the way through, 0.5 s into a 2 s blend, the ease gives about 0.15.
  float k = EaseValue(Ease::InOutSine, BlendProgress());
  Show(Vec3::Lerp(_fromPosition, to.GetPosition(), k), Quat::Slerp(_fromRotation, to.GetRotation(), k),
       Mathf::Lerp(_fromFov, target->FieldOfView, k));
  // The ease is exactly 1 by now, so the target's pose has just been shown. The flag is cleared
  // first so listeners see the blend as over.
  if (_blendElapsed >= _blendTime) {
    _blending = false;
    OnBlendFinished.Invoke();
  }
}

}  // namespace pb
