/*
 * Takes a touch button through press, release and answer. A press writes 0 to the control and a
 * plain release writes 1, unless AutoCancelAttack is set; the outcome comes back through
 * ConfirmAttack or CancelAttack, whose animations wait for the press animation to end. A press
 * that moves goes to the joystick under its pointer id and writes no 1. Update follows the reload
 * timer and, once it expires, restores touch and announces readiness. Tweens of the graphics'
 * alpha go through handles, so they may outlive what they fade.
 */
#include "hud/AttackButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(AttackButton);

namespace {

/// A tween of a graphic's alpha that reads and writes through a handle, so a destroyed
/// graphic is never touched.
pb::Tween Fade(const pb::Handle<pb::CanvasGraphic>& g, float to, float duration) {
  auto tween = pb::Tweens::To(
      [g] {
        auto* x = g.Get();
        return x ? x->Color.w : 0.0f;
      },
      [g](const float& a) {
        if (auto* x = g.Get()) x->Color.w = a;
      },
      to, duration);
  // A missing graphic gets no target, but the tween still runs for its duration, so a sequence
  // that contains it keeps its timing.
  if (auto* x = g.Get()) tween.SetTarget(x, &x->GetGameObject());
  return tween;
}

void SetShown(const pb::Handle<pb::CanvasGraphic>& g, bool on) {
  if (auto* x = g.Get()) x->SetEnabled(on);
}

void SetAlpha(const pb::Handle<pb::CanvasGraphic>& g, float alpha) {
  if (auto* x = g.Get()) x->Color.w = alpha;
}

/// Opaque white: the buttons' look comes from their pictures, the colour only fades them.
void SetOpaqueWhite(const pb::Handle<pb::CanvasGraphic>& g) {
  if (auto* x = g.Get()) x->Color = pb::Color(1, 1, 1, 1);
}

pb::Tween ScaleOf(const pb::Handle<pb::CanvasGraphic>& g, float to, float duration) {
  if (auto* x = g.Get()) return pb::Tweens::Scale(x->GetTransform(), to, duration);
  // With no graphic to scale, a tween that changes nothing stands in for the same duration, so
  // callers can still chain delays and completion callbacks.
  return pb::Tweens::To([] { return 0.0f; }, [](const float&) {}, 0.0f, duration);
}

}  // namespace

void AttackButton::Describe(pb::Fields<AttackButton>& f) {
  f.Field("AutoCancelAttack", &AttackButton::AutoCancelAttack)
      .Field("AnimateTutorial", &AttackButton::AnimateTutorial)
      .Field("OnReloaded", &AttackButton::OnReloaded)
      .Field("_joystick", &AttackButton::_joystick)
      .Field("_canvasRectTransform", &AttackButton::_canvasRectTransform)
      .Field("_controlPath", static_cast<std::string AttackButton::*>(&AttackButton::_controlPath))
      .Field("_inner", &AttackButton::_inner)
      .Field("_outer", &AttackButton::_outer)
      .Field("_overlay", &AttackButton::_overlay)
      .Field("_loader", &AttackButton::_loader)
      .Field("_highlight", &AttackButton::_highlight)
      .Field("_circles", &AttackButton::_circles)
      .Field("_seconds", &AttackButton::_seconds)
      .Field("_defaultInnerOpacity", &AttackButton::_defaultInnerOpacity)
      .Field("_pressScale", &AttackButton::_pressScale)
      .Field("_pressInnerOpacity", &AttackButton::_pressInnerOpacity)
      .Field("_pressDuration", &AttackButton::_pressDuration)
      .Field("_releaseScale", &AttackButton::_releaseScale)
      .Field("_releaseDuration", &AttackButton::_releaseDuration)
      .Field("_outerScaleTo", &AttackButton::_outerScaleTo)
      .Field("_outerScaleDelay", &AttackButton::_outerScaleDelay)
      .Field("_outerScaleDuration", &AttackButton::_outerScaleDuration)
      .Field("_outerOpacityDelay", &AttackButton::_outerOpacityDelay)
      .Field("_outerOpacityDuration", &AttackButton::_outerOpacityDuration)
      .Field("_reloadOverlayOpacity", &AttackButton::_reloadOverlayOpacity)
      .Field("_reloadDuration", &AttackButton::_reloadDuration)
      .Field("_readyHighlightInDuration", &AttackButton::_readyHighlightInDuration)
      .Field("_readyHighlightOutDuration", &AttackButton::_readyHighlightOutDuration)
      .Field("_readyCircleInterval", &AttackButton::_readyCircleInterval)
      .Field("_readyTutorialInterval", &AttackButton::_readyTutorialInterval)
      .Field("_readyCircleScale", &AttackButton::_readyCircleScale)
      .Field("_readyCircleDuration", &AttackButton::_readyCircleDuration)
      .Field("_readyCircleEase", &AttackButton::_readyCircleEase)
      .Field("_failScaleSteps", &AttackButton::_failScaleSteps)
      .Field("_failStepDuration", &AttackButton::_failStepDuration);
}

void AttackButton::Awake() {
  _image = GetComponent<pb::CanvasImage>();
}

// At rest only the inner disc and the button's own image show. The other graphics stay disabled
// until the animation that needs them switches them on.
void AttackButton::Start() {
  SetAlpha(_inner, _defaultInnerOpacity);
  for (auto* g : {&_outer, &_overlay, &_loader, &_highlight}) SetShown(*g, false);
  SetShown(_seconds, false);
  for (auto& c : _circles) SetShown(c, false);
  SetHitTesting(true);
}

void AttackButton::OnDisable() {
  // A disabled button hears no more of the finger on it: let go of the press (and of the
  // stick, if the press had become a steer) so it is not stuck when enabled again.
  if (_buttonActive && _dragging && _pressPointerId)
    if (auto* j = _joystick.Get()) j->EndDragFromTriggerButton(*_pressPointerId);
  // The press state is cleared last because the joystick call above still reads the pointer id.
  _buttonActive = false;
  _dragging = false;
  _pressPointerId.reset();
}

void AttackButton::SetHitTesting(bool on) {
  if (auto* image = _image.Get()) image->RaycastTarget = on;
}

bool AttackButton::Reloading() const {
  return SimpleTimer::Running(_reloadTimer);
}

// ---- input ----

void AttackButton::OnPointerDown(const pb::PointerEventData& eventData) {
  if (_buttonActive) return;  // a second finger on the same button
  _buttonActive = true;
  _dragging = false;
  // Remembering the finger lets OnDrag and OnPointerUp ignore events from other fingers.
  _pressPointerId = eventData.PointerId;
  PlayPress();
  // Returns the control to 0, so the 1 written on release is a change again after an earlier
  // attack.
  SendValueToControl(0.0f);
}

void AttackButton::OnDrag(const pb::PointerEventData& eventData) {
  if (!_buttonActive || _pressPointerId != eventData.PointerId) return;
  auto* canvas = _canvasRectTransform.Get();
  pb::Vector2 local;
  // A position that cannot be converted to canvas space is skipped and does not start a drag.
  if (!canvas || !canvas->ScreenPointToLocalPoint(eventData.Position, local)) return;
  // The first drag event only fixes the origin and undoes the pressed look; the stick hears from
  // the second one on. If the finger is first seen at (100, 50) and then at (130, 50), the stick
  // receives both points with the second event.
  if (!_dragging) {
    _dragging = true;
    _originLocalPosition = local;
    PlayCancel();
    return;
  }
  if (auto* j = _joystick.Get())
    j->ReceiveDragFromTriggerButton(_originLocalPosition, local, eventData.PointerId);
}

void AttackButton::OnPointerUp(const pb::PointerEventData& eventData) {
  if (!_buttonActive || _pressPointerId != eventData.PointerId) return;
  _buttonActive = false;
  _pressPointerId.reset();
  // A drag ends on the stick and leaves the control at 0, so steering from the button does not
  // fire it.
  if (_dragging) {
    _dragging = false;
    if (auto* j = _joystick.Get()) j->EndDragFromTriggerButton(eventData.PointerId);
  } else if (AutoCancelAttack) {
    PlayFail();
  } else {
    SendValueToControl(1.0f);
  }
}

// ---- answers ----

void AttackButton::ConfirmAttack(float reloadTime) {
  if (SimpleTimer::Running(_reloadTimer)) return;
  // Touch stays off until one of two places restores it: Update when the reload timer expires, or
  // NoReloadSteps when there is no reload.
  SetHitTesting(false);
  bool withReload = reloadTime > 0;
  if (withReload) {
    // Kept as the divisor for the fill in Update; it is only ever replaced by a value above 0. The
    // timer starts here, so the release animation counts as part of the reload.
    _reloadTime = reloadTime;
    _reloadTimer = SimpleTimer::CreateFromSeconds(reloadTime, false);
  }
  StartCoroutine(ReleaseSteps(withReload));
}

void AttackButton::CancelAttack() {
  PlayFail();
}

void AttackButton::AnimateFail() {
  PlayFail();
}

void AttackButton::ConfirmLanding() {
  PlayReady();
  OnReloaded.Invoke();
}

void AttackButton::Update() {
  if (SimpleTimer::Running(_reloadTimer)) {
    float remaining = _reloadTimer->RemainingTime();
    // With 2 s left of an 8 s reload the fill is 1 - 2/8 = 0.75.
    if (auto* loader = _loader.Get()) loader->SetFillAmount(1 - remaining / _reloadTime);
    // Whole seconds to the nearest, halves to even (the default rounding mode).
    if (auto* seconds = _seconds.Get()) seconds->Text = std::to_string(std::llrint(remaining));
  }
  if (SimpleTimer::Expired(_reloadTimer)) {
    // Dropping the timer makes this branch run once per reload, since a null timer is not Expired.
    _reloadTimer.reset();
    SetHitTesting(true);
    PlayReady();
    OnReloaded.Invoke();
  } else if (!AnimateTutorial) {
    // With the timer dropped, the hint plays immediately the next time AnimateTutorial is set
    // instead of waiting out an old interval.
    _readyTutorialTimer.reset();
  } else if (SimpleTimer::ExpiredOrNotRunning(_readyTutorialTimer)) {
    _readyTutorialTimer = SimpleTimer::CreateFromSeconds(_readyTutorialInterval, true);
    PlayReady();
  }
}

// ---- animations ----

void AttackButton::PlayPress() {
  // A shake still running would drive the same scale and opacity as the press.
  _failSequence.Kill();
  auto s = pb::Tweens::NewSequence();
  s.Append(pb::Tweens::Scale(GetTransform(), _pressScale, _pressDuration))
      .Join(Fade(_inner, _pressInnerOpacity, _pressDuration));
  s.SetUpdate(true);
  // Kept so that PressRunning can hold back the release and fail steps, and PlayCancel can stop
  // the press.
  _pressSequence = s;
}

void AttackButton::PlayCancel() {
  // The press must stop first, as the two tweens below move the same scale and opacity the other
  // way.
  _pressSequence.Kill();
  pb::Tweens::Scale(GetTransform(), 1.0f, _pressDuration);
  Fade(_inner, _defaultInnerOpacity, _pressDuration);
}

void AttackButton::PlayFail() {
  // Not owned by the component: a disabled button (its tutorial style) still shakes when the
  // panel refuses its action.
  pb::Engine::Current().StartCoroutine(FailSteps(this));
}

// Static and given a handle because the engine runs it, not the button. If the button is destroyed
// during the wait, the condition turns false and no shake starts.
pb::StepList AttackButton::FailSteps(pb::Handle<AttackButton> self) {
  co_await pb::WaitWhile([self] { return self && self->PressRunning(); });
  if (auto* button = self.Get()) button->StartFailSequence();
}

void AttackButton::StartFailSequence() {
  _failSequence.Kill();
  auto s = pb::Tweens::NewSequence();
  // The steps play in turn: the defaults 1.2, 0.9 and 1.0 at 0.1 s each make a 0.3 s shake. The
  // last step is the scale the button keeps, so it should be the resting one. The inner fade is
  // inserted at time 0 and runs beside the first step.
  for (float step : _failScaleSteps) s.Append(pb::Tweens::Scale(GetTransform(), step, _failStepDuration));
  s.Insert(0, Fade(_inner, _defaultInnerOpacity, _pressDuration));
  s.SetUpdate(true);
  _failSequence = s;
}

pb::StepList AttackButton::ReleaseSteps(bool withReload) {
  // Waiting here keeps the press and the release from driving the button's scale at the same time,
  // even on a very quick tap.
  co_await pb::WaitWhile([this] { return PressRunning(); });
  // An earlier release left the ring enlarged and transparent, so scale and colour are reset
  // before it is shown again.
  if (auto* outer = _outer.Get()) {
    outer->GetTransform().SetLocalScale(pb::Vector3(0, 0, 0));
    outer->Color = pb::Color(1, 1, 1, 1);
    outer->SetEnabled(true);
  }
  auto pop = pb::Tweens::NewSequence();
  pop.Append(pb::Tweens::Scale(GetTransform(), _releaseScale, _releaseDuration))
      .Join(Fade(_inner, _defaultInnerOpacity, _releaseDuration));

  pb::Handle<pb::CanvasGraphic> outer = _outer.Get();
  auto grow = ScaleOf(outer, _outerScaleTo, _outerScaleDuration).SetDelay(_outerScaleDelay);
  auto fade = Fade(outer, 0, _outerOpacityDuration).SetDelay(_outerOpacityDelay);
  // The ring goes once both its growth and its fade are over.
  auto off = [outer] { SetShown(outer, false); };
  // The later of the two tweens hides the ring. With the defaults both end at 0 + 0.8 s, and on
  // such a tie the fade does it.
  if (_outerScaleDelay + _outerScaleDuration > _outerOpacityDelay + _outerOpacityDuration)
    grow.OnComplete(off);
  else
    fade.OnComplete(off);

  // Only the pop is awaited. By default it lasts 0.1 s against the ring's 0.8 s, so the ring is
  // still growing while the next stage begins.
  co_await pop.WaitForCompletion();
  if (withReload)
    PlayReload();
  else
    co_await NoReloadSteps();
}

// No reload timer is set on this path, so Update will not restore touch; it is done here, after
// the button has returned to scale 1.
pb::StepList AttackButton::NoReloadSteps() {
  auto back = pb::Tweens::Scale(GetTransform(), 1.0f, _reloadDuration);
  co_await back.WaitForCompletion();
  SetHitTesting(true);
}

void AttackButton::PlayReload() {
  for (pb::Handle<pb::CanvasGraphic> g :
       {pb::Handle<pb::CanvasGraphic>(_overlay.Get()), pb::Handle<pb::CanvasGraphic>(_loader.Get()),
        pb::Handle<pb::CanvasGraphic>(_seconds.Get())}) {
    // Alpha drops to 0 before the graphic is enabled, so it fades in from nothing instead of
    // appearing at its last opacity.
    SetAlpha(g, 0);
    SetShown(g, true);
  }
  pb::Tweens::Scale(GetTransform(), 1.0f, _reloadDuration);
  Fade(_overlay, _reloadOverlayOpacity, _reloadDuration);
  Fade(_loader, 1, _reloadDuration);
  Fade(_seconds, 1, _reloadDuration);
}

// Runs after a reload, on landing and for each tutorial hint, so it cannot assume that the reload
// graphics are showing. The loader vanishes at once, while the overlay and countdown fade out and
// are then disabled.
void AttackButton::PlayReady() {
  SetShown(_loader, false);
  pb::Handle<pb::CanvasGraphic> overlay = _overlay.Get(), seconds = _seconds.Get(),
                                highlight = _highlight.Get();
  SetAlpha(highlight, 0);
  SetShown(highlight, true);
  Fade(overlay, 0, _readyHighlightInDuration).SetUpdate(true).OnComplete([overlay] {
    SetShown(overlay, false);
  });
  Fade(seconds, 0, _readyHighlightInDuration).SetUpdate(true).OnComplete([seconds] {
    SetShown(seconds, false);
  });
  auto flash = pb::Tweens::NewSequence();
  flash.Append(Fade(highlight, 1, _readyHighlightInDuration))
      .Append(Fade(highlight, 0, _readyHighlightOutDuration))
      .AppendCallback([highlight] { SetShown(highlight, false); });
  flash.SetUpdate(true);
  for (size_t i = 0; i < _circles.size(); ++i) {
    pb::Handle<pb::CanvasGraphic> ring = _circles[i].Get();
    auto* r = ring.Get();
    if (!r) continue;
    // The previous ripple left this ring transparent and enlarged, so both are reset before it is
    // enabled.
    SetOpaqueWhite(ring);
    r->GetTransform().SetLocalScale(pb::Vector3(1, 1, 1));
    r->SetEnabled(true);
    // Rings start one interval apart: at 0.16 s, the first three begin at 0, 0.16 and 0.32 s.
    float delay = static_cast<float>(i) * _readyCircleInterval;
    Fade(ring, 0, _readyCircleDuration).SetEase(_readyCircleEase).SetDelay(delay).SetUpdate(true);
    // Growth and fade share delay, duration and ease, so the ring has also faded out when the end
    // of its growth disables it.
    ScaleOf(ring, _readyCircleScale, _readyCircleDuration)
        .SetEase(_readyCircleEase)
        .SetDelay(delay)
        .SetUpdate(true)
        .OnComplete([ring] { SetShown(ring, false); });
  }
}

}  // namespace planetbot
