/*
 * Turns pointer events into scale tweens on the icon. A press starts the shrink; the release
 * either waits for it and then bounces, or kills it and scales back to 1. `_pointerIn`, kept by
 * the down, enter and exit handlers, decides between the two.
 */
#include "hud/PauseButton.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PauseButton);

void PauseButton::OnPointerDown(const pb::PointerEventData&) {
  _pointerIn = true;
  auto* icon = _iconTransform.Get();
  if (!icon) return;
  _pressSequence.Kill();
  auto s = pb::Tweens::NewSequence();
  s.Append(pb::Tweens::Scale(icon->GetTransform(), _pressScale, _pressDuration));
  s.SetUpdate(true);
  _pressSequence = s;
}

void PauseButton::OnPointerEnter(const pb::PointerEventData&) {
  _pointerIn = true;
}

void PauseButton::OnPointerExit(const pb::PointerEventData&) {
  _pointerIn = false;
}

void PauseButton::OnPointerUp(const pb::PointerEventData&) {
  if (_pointerIn)
    StartCoroutine(Release());
  else
    Cancel();
}

pb::StepList PauseButton::Release() {
  auto pressing = pb::WaitWhile([this] { return _pressSequence.IsActive(); });
  // A quick tap is released before the press tween ends; waiting keeps the two sequences from
  // driving the same scale at once.
  co_await pressing;
  auto* icon = _iconTransform.Get();
  if (!icon) co_return;
  auto s = pb::Tweens::NewSequence();
  for (float step : _releaseScaleSteps)
    s.Append(pb::Tweens::Scale(icon->GetTransform(), step, _releaseStepDuration));
  s.SetUpdate(true);
}

void PauseButton::Cancel() {
  _pressSequence.Kill();
  if (auto* icon = _iconTransform.Get()) pb::Tweens::Scale(icon->GetTransform(), 1.0f, _pressDuration);
}

}  // namespace planetbot
