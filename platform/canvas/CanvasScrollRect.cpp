/*
 * Drag events move the content directly, and the late update takes over once the drag ends, either
 * springing the content back from past an end or letting it glide. Both work on one number, the
 * content's left edge in viewport units, which Bounds reads afresh from the layout and
 * SetContentLeft writes back. While a drag lasts, the late update only measures speed, so a
 * release has a velocity to glide with.
 */
#include "platform/canvas/CanvasScrollRect.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"

namespace pb {

PB_REGISTER_COMPONENT(CanvasScrollRect);

namespace {

/// How far content pulled `over` units past an end is shown: less and less as it goes on,
/// never more than the viewport.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result nears viewSize but never reaches it: in a view 1000 wide, a pull of 100 shows as
  // about 52.
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(over);
}

/// A critically damped spring towards `target` (the classic smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float result = target + (change + temp) * exp;
  // True when the step reached or crossed the target, so it lands there exactly and stops rather
  // than swinging past.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace

RectTransform* CanvasScrollRect::ViewRect() const {
  if (RectTransform* view = Viewport.Get()) return view;
  return GetComponent<RectTransform>();
}

// Example: a view from -150 to 150 and content 1000 wide give maxLeft -150 and minLeft -850.
// Content narrower than the view gets minLeft equal to maxLeft, so it rests on the left edge. The
// outputs are unset when this returns false.
bool CanvasScrollRect::Bounds(float& left, float& minLeft, float& maxLeft) const {
  RectTransform* view = ViewRect();
  RectTransform* content = Content.Get();
  if (!view || !content) return false;
  const CanvasRect viewRect = view->GetRect();
  const CanvasRect contentRect = content->GetRect();
  const float scale = content->LocalScale2D().x;
  left = content->LocalPositionInParent().x + contentRect.X * scale;
  const float width = contentRect.Width * scale;
  maxLeft = viewRect.X;
  minLeft = std::min(maxLeft, viewRect.X + viewRect.Width - width);
  return true;
}

float CanvasScrollRect::HorizontalNormalizedPosition() const {
  float left, minLeft, maxLeft;
  if (!Bounds(left, minLeft, maxLeft)) return 0;
  // Content that fits has no range to divide by, so only the side it is pulled to counts.
  if (maxLeft - minLeft <= 0) return left < maxLeft ? 1.0f : 0.0f;
  return (maxLeft - left) / (maxLeft - minLeft);
}

void CanvasScrollRect::SetHorizontalNormalizedPosition(float value) {
  float left, minLeft, maxLeft;
  if (!Bounds(left, minLeft, maxLeft)) return;
  SetContentLeft(maxLeft - value * (maxLeft - minLeft));
}

void CanvasScrollRect::SetContentLeft(float left) {
  float current, minLeft, maxLeft;
  if (!Bounds(current, minLeft, maxLeft)) return;
  // Shifting by the difference works for any anchors or pivot, since the anchored position adds
  // one to one to the place in the parent.
  Content->AnchoredPosition.x += left - current;
}

bool CanvasScrollRect::PointerInView(const PointerEventData& eventData, float& x) const {
  RectTransform* view = ViewRect();
  Vector2 local;
  if (!view || !view->ScreenPointToLocalPoint(eventData.Position, local)) return false;
  x = local.x;
  return true;
}

void CanvasScrollRect::OnBeginDrag(const PointerEventData& eventData) {
  float x, left, minLeft, maxLeft;
  if (!PointerInView(eventData, x) || !Bounds(left, minLeft, maxLeft)) return;
  _dragging = true;
  _pointerStart = x;
  _contentStart = left;
  _prevLeft = left;
  _velocity = 0;
  _springVelocity = 0;
}

void CanvasScrollRect::OnDrag(const PointerEventData& eventData) {
  float x, left, minLeft, maxLeft;
  if (!_dragging || !PointerInView(eventData, x) || !Bounds(left, minLeft, maxLeft)) return;
  // Measured from where the drag began, not from the last move, so the resistance below is applied
  // once to the whole pull and does not build up.
  float wanted = _contentStart + (x - _pointerStart);
  const float viewWidth = ViewRect()->GetRect().Width;
  if (wanted > maxLeft) wanted = maxLeft + RubberDelta(wanted - maxLeft, viewWidth);
  if (wanted < minLeft) wanted = minLeft + RubberDelta(wanted - minLeft, viewWidth);
  SetContentLeft(wanted);
}

// The velocity is kept on purpose: LateUpdate uses it for the glide.
void CanvasScrollRect::OnEndDrag(const PointerEventData&) {
  _dragging = false;
}

void CanvasScrollRect::OnDisable() {
  _dragging = false;
  _velocity = 0;
  _springVelocity = 0;
}

void CanvasScrollRect::LateUpdate() {
  float left, minLeft, maxLeft;
  if (!Bounds(left, minLeft, maxLeft)) return;
  const float dt = Time::UnscaledDeltaTime();
  if (_dragging) {
    // Blends in a tenth-of-a-second window: a frame of 0.02 s counts for 0.2, one of 0.1 s or more
    // replaces the old speed.
    if (dt > 0) _velocity = Mathf::LerpUnclamped(_velocity, (left - _prevLeft) / dt, std::min(1.0f, dt * 10));
    _prevLeft = left;
    return;
  }
  if (dt <= 0) return;
  const float bound = left > maxLeft ? maxLeft : left < minLeft ? minLeft : left;
  if (bound != left) {
    // Past an end: the spring brings it back, whatever the glide was.
    _velocity = 0;
    SetContentLeft(SmoothDamp(left, bound, _springVelocity, Elasticity, dt));
  } else if (Inertia && _velocity != 0) {
    _springVelocity = 0;
    // Raising the rate to dt makes the slowdown independent of frame rate; the clamp below keeps a
    // glide from passing an end.
    _velocity *= std::pow(Mathf::Clamp01(DecelerationRate), dt);
    if (std::abs(_velocity) < 1) _velocity = 0;
    SetContentLeft(Mathf::Clamp(left + _velocity * dt, minLeft, maxLeft));
  } else {
    _springVelocity = 0;
    _velocity = 0;
  }
  float settled;
  Bounds(settled, minLeft, maxLeft);
  _prevLeft = settled;
}

}  // namespace pb
