#include "level/MovingPlatform.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MovingPlatform);

void MovingPlatform::Play() {
  if (_playing) return;
  _playing = true;
  StartCoroutine(Travel());
}

pb::StepList MovingPlatform::MoveTo(pb::Vector3 target) {
  pb::Transform& t = GetTransform();
  if (pb::Vec3::Distance(t.GetLocalPosition(), target) <= 0) {
    // Already there: a speed-based move of length 0 ends at once; a frame still passes so a
    // zero offset never loops within one frame.
    co_await pb::NextFrame();
    co_return;
  }
  pb::Tween move = pb::Tweens::LocalMove(t, target, _speed).SetSpeedBased().SetEase(_ease);
  auto done = move.WaitForCompletion();
  co_await done;
}

pb::StepList MovingPlatform::Travel() {
  pb::Vector3 a = GetTransform().GetLocalPosition();
  pb::Vector3 b = a + _offset;
  while (_playing) {
    OnMoveForward.Invoke();
    auto forward = MoveTo(a);
    co_await forward;
    OnMoveBack.Invoke();
    auto back = MoveTo(b);
    co_await back;
  }
}

}  // namespace planetbot
