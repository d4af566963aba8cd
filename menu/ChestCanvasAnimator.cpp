/*
 * Drives the canvas layers in two ways: Update scrolls the pattern at the current speed each
 * frame, while tweens change that speed, the outline's scale and the shadow's alpha. Each of the
 * three motions has its own int member whose address serves as tween target, so one can be killed
 * without touching the others. Configure puts the shadow and outline at their start values, so it
 * belongs before their animations.
 */
#include "menu/ChestCanvasAnimator.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasRawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ChestCanvasAnimator);

namespace {

// Outline scale steps: start (seconds after the call), target, duration.
constexpr float appearSteps[][3] = {{0, 1.4f, 0.2f},    {0.2f, 0.8f, 0.2f}, {0.4f, 1.2f, 0.4f},
                                    {0.8f, 0.9f, 0.5f}, {1.3f, 1.1f, 0.6f}, {1.9f, 0.8f, 0.9f}};
// Each step starts where the one before ends (0.15 + 1.6 = 1.75), so a changed duration shifts
// every later start. The last step ends at 3.17 + 0.5 = 3.67 s with scale 0.
constexpr float disappearSteps[][3] = {{0, 1.2f, 0.15f},    {0.15f, 0.7f, 1.6f},  {1.75f, 0, 0.1f},
                                       {1.85f, 1.4f, 0.3f}, {2.15f, 0.8f, 0.22f}, {2.37f, 1.2f, 0.4f},
                                       {2.77f, 0.9f, 0.4f}, {3.17f, 0, 0.5f}};

}  // namespace

pb::Tween ChestCanvasAnimator::Own(pb::Tween tween, const void* target) {
  // Every tween dies with this component: none outlives the canvas it animates.
  tween.SetTarget(target, this);
  return tween;
}

// Update applies nothing while hidden, so the pattern gets its first tiling here.
void ChestCanvasAnimator::Start() {
  _speed = _textureSpeedLow;
  _textureOffset = 0;
  ApplyUVRect();
}

// The tweens' getters and setters hold `this` or raw pointers to the layers, so all three groups
// must end here.
void ChestCanvasAnimator::OnDestroy() {
  pb::Tweens::Kill(&_speedTarget);
  pb::Tweens::Kill(&_outlineTarget);
  pb::Tweens::Kill(&_shadowTarget);
}

void ChestCanvasAnimator::Update() {
  // The flag starts out true, so Update can come here before the first Show if the object is
  // active.
  if (_hidden) {
    _textureOffset = 0;
    _speed = _textureSpeedLow;
    return;
  }
  _textureOffset -= _speed * pb::Time::DeltaTime();
  ApplyUVRect();
}

// Width and height count texture repeats: a rect 1024 wide at canvas scale 2 with a 256-pixel
// texture gives 1024 / (2 * 256) = 2. A zero scale or texture size falls back to 1 instead of
// dividing by zero.
void ChestCanvasAnimator::ApplyUVRect() {
  pb::CanvasRawImage* pattern = _pattern.Get();
  if (!pattern) return;
  float scale = 1;
  if (auto* canvas = GetGameObject().GetComponentInParent<pb::Canvas>(true)) scale = canvas->ScaleFactor;
  pb::CanvasRect rect;
  if (auto* rt = pattern->GetRectTransform()) rect = rt->GetRect();
  const pb::Vector2 size = pattern->TextureSize;
  const float w = scale > 0 && size.x > 0 ? rect.Width / (scale * size.x) : 1;
  const float h = scale > 0 && size.y > 0 ? rect.Height / (scale * size.y) : 1;
  pattern->UVRect = {_textureOffset, _textureOffset, w, h};
}

void ChestCanvasAnimator::Show() {
  if (!_hidden) return;
  _hidden = false;
  GetGameObject().SetActive(true);
}

void ChestCanvasAnimator::Hide() {
  // Before the first Show this returns at once and leaves the object's active state as it was.
  if (_hidden) return;
  _hidden = true;
  _textureOffset = 0;
  _speed = _textureSpeedLow;
  ApplyUVRect();
  GetGameObject().SetActive(false);
}

void ChestCanvasAnimator::Configure(bool fill, bool shadow, bool outline, bool chest) {
  if (auto* f = _fill.Get()) f->GetGameObject().SetActive(fill);
  if (auto* s = _shadow.Get()) {
    s->GetGameObject().SetActive(shadow);
    s->Color = {0, 0, 0, 0};
  }
  if (auto* o = _outline.Get()) {
    o->GetGameObject().SetActive(outline);
    o->GetGameObject().GetTransform().SetLocalScale({0, 0, 0});
  }
  if (auto* c = _chest.Get()) c->GetGameObject().SetActive(chest);
}

// Both tweens are queued now and write the same field, so the second waits for the first to end.
// With the defaults: 0.5 s pause, 1 s up, then from 1.5 s on 1.5 s down, 3 s in all.
void ChestCanvasAnimator::AnimateBackgroundSpeed() {
  pb::Tweens::Kill(&_speedTarget);
  _speed = _textureSpeedLow;
  auto getter = [this] { return _speed; };
  auto setter = [this](const float& v) { _speed = v; };
  Own(pb::Tweens::To(getter, setter, _textureSpeedHigh, _textureSpeedDuration1), &_speedTarget)
      .SetEase(_textureSpeedEase1)
      .SetDelay(_textureSpeedDelay);
  Own(pb::Tweens::To(getter, setter, _textureSpeedLow, _textureSpeedDuration2), &_speedTarget)
      .SetEase(_textureSpeedEase2)
      .SetDelay(_textureSpeedDuration1 + _textureSpeedDelay);
}

// Queues all steps at once, each with its own delay. They share one target, so a single kill drops
// those still waiting; callers kill first, or old and new steps would both write the scale.
void ChestCanvasAnimator::OutlineSteps(const float (*steps)[3], int count) {
  pb::CanvasImage* outline = _outline.Get();
  if (!outline) return;
  pb::Transform& transform = outline->GetGameObject().GetTransform();
  for (int i = 0; i < count; ++i)
    Own(pb::Tweens::Scale(transform, steps[i][1], steps[i][2]), &_outlineTarget)
        .SetEase(pb::Ease::InOutSine)
        .SetDelay(steps[i][0]);
}

void ChestCanvasAnimator::AnimateOutlineAppear() {
  pb::CanvasImage* outline = _outline.Get();
  if (!outline) return;
  pb::Tweens::Kill(&_outlineTarget);
  // The closing pulse (0.8 to 1 from 2.8 s, without end) puts its start value on at once, so
  // the first step grows from 0.8.
  pb::Transform* transform = &outline->GetGameObject().GetTransform();
  transform->SetLocalScale({0.8f, 0.8f, 0.8f});
  OutlineSteps(appearSteps, static_cast<int>(std::size(appearSteps)));
  Own(pb::Tweens::To([transform] { return transform->GetLocalScale().x; },
                     [transform](const float& v) {
                       transform->SetLocalScale({v, v, v});
                     },
                     1, 1),
      &_outlineTarget)
      .SetEase(pb::Ease::InOutSine)
      .SetDelay(2.8f)
      .SetLoops(-1, pb::LoopType::Yoyo);
}

// The kill also ends the endless pulse of the appearance, which would otherwise keep writing the
// scale against these steps.
void ChestCanvasAnimator::AnimateOutlineDisappear() {
  pb::Tweens::Kill(&_outlineTarget);
  OutlineSteps(disappearSteps, static_cast<int>(std::size(disappearSteps)));
}

// Only the alpha moves, beginning at its present value rather than at a fixed one.
void ChestCanvasAnimator::AnimateShadow(bool visible) {
  pb::CanvasImage* shadow = _shadow.Get();
  if (!shadow) return;
  pb::Tweens::Kill(&_shadowTarget);
  Own(pb::Tweens::To([shadow] { return shadow->Color.w; }, [shadow](const float& v) { shadow->Color.w = v; },
                     visible ? 1.0f : 0.0f, _shadowDuration),
      &_shadowTarget);
}

// Without a chest image the scale is 1, so a caller can apply the result unchecked.
pb::Vector2 ChestCanvasAnimator::ChestScale() const {
  const pb::CanvasImage* chest = _chest.Get();
  if (!chest) return {1, 1};
  const pb::Vector3 scale = chest->GetGameObject().GetTransform().GetLocalScale();
  return {scale.x, scale.y};
}

}  // namespace planetbot
