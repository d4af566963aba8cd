/*
 * Projects a target into canvas space each frame and derives the arrow's position, angle and alpha
 * from that one point. `FrameStep` gets the target from the derived class and passes the alpha
 * through the virtual `SetAlpha`, so a kind with more images can fade them too.
 */
#include "hud/Pointer.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Camera.h"

namespace planetbot {

void Pointer::Awake() {
  _image = GetComponent<pb::CanvasImage>();
  _pointerRectTransform = GetComponent<pb::RectTransform>();
  if (auto* rect = _pointerRectTransform.Get())
    if (pb::Canvas* canvas = rect->RootCanvas())
      _canvasRectTransform = canvas->GetComponent<pb::RectTransform>();
}

void Pointer::StartStep() {
  if (auto* image = _image.Get()) image->SetEnabled(false);
}

float Pointer::AlphaAt(pb::Vector2 p, pb::Vector2 half, pb::Vector2 margin, float fullAlphaDistance) {
  float ax = std::fabs(p.x);
  float ay = std::fabs(p.y);
  // For a half height of 960, margin 20 and fade distance 100, `a` is 840: the factor is 1 up to
  // 840, 0.5 at 890 and 0 from 940 on.
  float a = half.y - fullAlphaDistance - margin.y;
  float vertical = ay <= a ? 1.0f : std::clamp(1 - (ay - a) / fullAlphaDistance, 0.0f, 1.0f);
  float horizontal = ax <= half.x ? 0.0f : std::clamp((ax - half.x) / fullAlphaDistance, 0.0f, 1.0f);
  return std::min(vertical, horizontal);
}

void Pointer::FrameStep() {
  pb::Transform* target = Target();
  if (!target) return;
  auto* image = _image.Get();
  auto* pointer = _pointerRectTransform.Get();
  auto* canvas = _canvasRectTransform.Get();
  pb::Camera* camera = pb::Camera::Main();
  pb::Vector2 p;
  bool projected = false;
  if (camera && canvas) {
    pb::Vector3 screen = camera->WorldToScreenPoint(target->GetPosition());
    // Behind the camera the projection mirrors through the centre and would point away.
    projected = screen.z > 0 && canvas->ScreenPointToLocalPoint({screen.x, screen.y}, p);
  }
  if (!projected) {
    if (image) image->SetEnabled(false);
    return;
  }
  pb::Vector2 half = canvas->Size() * 0.5f;
  if (pointer) {
    // The margin must not exceed the half size on either axis, since `std::clamp` requires its
    // lower bound not to be above the upper one.
    pb::Vector2 limit = half - _margin;
    pointer->AnchoredPosition = {std::clamp(p.x, -limit.x, limit.x), std::clamp(p.y, -limit.y, limit.y)};
    float length = std::sqrt(p.x * p.x + p.y * p.y);
    pb::Vector2 d = length > 0.00001f ? p / length : pb::Vector2{0, 0};
    float angle = std::atan2(d.y, d.x) * 180.0f / 3.14159265358979f;
    // Brings the angle into 0 to 360, counted from pointing right: a target straight below gives
    // -90, which becomes 270.
    if (angle < 0) angle += 360;
    pointer->GetTransform().SetLocalEulerAngles({0, 0, angle});
  }
  // A target past only the top or bottom edge gets beyond this test, but its horizontal factor is
  // 0, so the arrow is enabled and fully transparent.
  if (std::fabs(p.x) < half.x && std::fabs(p.y) < half.y) {
    if (image) image->SetEnabled(false);
    return;
  }
  if (image) image->SetEnabled(true);
  SetAlpha(AlphaAt(p, half, _margin, _fullAlphaDistance));
}

void Pointer::SetAlpha(float alpha) {
  if (auto* image = _image.Get()) image->SetAlpha(alpha);
}

}  // namespace planetbot
