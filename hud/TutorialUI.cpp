/*
 * Shows a two-line hint, can slow the game to a stop for it, and closes it in one of two ways.
 * Complete resumes time, recolours the lines and fades out before raising OnComplete; Hide fades
 * out and leaves any pause in place. _visible admits one hint at a time, while _paused and
 * _pauseRun steer the slowdown coroutine. _fade holds the opening or the closing animation, so
 * each of them kills the other before it starts.
 */
#include "hud/TutorialUI.h"

#include <algorithm>

#include "hud/CanvasGroupFade.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(TutorialUI);

namespace {
TutorialUI*& InstanceRef() {
  static TutorialUI* instance = nullptr;
  return instance;
}
}  // namespace

// Also here, so that no path of destruction leaves the instance dangling.
TutorialUI::~TutorialUI() {
  if (InstanceRef() == this) InstanceRef() = nullptr;
}

TutorialUI* TutorialUI::Instance() {
  return InstanceRef();
}

void TutorialUI::Awake() {
  InstanceRef() = this;
  _canvasGroup = GetComponent<pb::CanvasGroup>();
}

void TutorialUI::OnDestroy() {
  // Only the registered object clears the pointer, so one that has since taken over in Awake stays
  // reachable.
  if (InstanceRef() == this) InstanceRef() = nullptr;
}

void TutorialUI::Start() {
  CanvasGroupFade::Hide(_canvasGroup);
}

void TutorialUI::KillFade() {
  _fade.Kill();
  _fade = {};
}

pb::Tween TutorialUI::FadeTo(float alpha, float duration) {
  return CanvasGroupFade::To(_canvasGroup, alpha, duration).SetTarget(this, &GetGameObject());
}

pb::Tween TutorialUI::ColorTo(pb::Handle<pb::CanvasText> line, pb::Color color, float duration) {
  // The text and its glow change together.
  return pb::Tweens::To(
             [line] {
               auto* l = line.Get();
               return l ? l->Color : pb::Color{};
             },
             [line](const pb::Vector4& c) {
               if (auto* l = line.Get()) {
                 l->Color = c;
                 l->GlowColor = c;
               }
             },
             color, duration)
      .SetTarget(this, &GetGameObject());
}

pb::Sequence TutorialUI::Shake(pb::Handle<pb::RectTransform> plate) {
  auto leg = [this, plate](float x) {
    return pb::Tweens::To(
        [plate] {
          auto* p = plate.Get();
          return p ? p->AnchoredPosition.x : 0.0f;
        },
        [plate](const float& v) {
          if (auto* p = plate.Get()) p->AnchoredPosition.x = v;
        },
        x, _hintMoveDuration);
  };
  auto s = pb::Tweens::NewSequence();
  // With a delta of 10 the plate goes to -10, then 10, then 0. The middle leg covers twice the
  // distance in the same time, and the plate's resting x is taken to be 0.
  s.Append(leg(-_hintMoveDelta)).Append(leg(_hintMoveDelta)).Append(leg(0));
  s.SetEase(_hintMoveEase).SetTarget(this, &GetGameObject());
  return s;
}

void TutorialUI::SetLineColors(pb::Color color) {
  for (auto* line : {_hintLine1.Get(), _hintLine2.Get()}) {
    if (!line) continue;
    line->Color = color;
    line->GlowColor = color;
  }
}

void TutorialUI::Show(const std::string& line1, const std::string& line2, bool pause) {
  // A second hint is dropped, text included, while one is open. Complete and Hide clear the flag
  // before their fade, so a new hint may cut into a closing one.
  if (_visible) return;
  _visible = true;
  pb::Log::Info("Tutorial hint: " + line1 + " / " + line2);
  // A closing fade still running from the hint before would take this one away.
  KillFade();
  if (auto* l = _hintLine1.Get()) l->Text = line1;
  if (auto* l = _hintLine2.Get()) l->Text = line2;
  SetLineColors(_hintColorFrom);
  // Measured after the text is set, since the width depends on it: a preferred width of 200 and a
  // margin of 40 make a plate of 240.
  if (auto* plate = _backgroundLine1.Get(); plate && _hintLine1)
    plate->SizeDelta.x = _hintLine1.Get()->PreferredWidth() + _hintMargin;
  if (auto* plate = _backgroundLine2.Get(); plate && _hintLine2)
    plate->SizeDelta.x = _hintLine2.Get()->PreferredWidth() + _hintMargin;
  _fade = FadeTo(1, _fadeDuration);
  // A shake left from the last hint would write the same x as the new one.
  _shake1.Kill();
  _shake2.Kill();
  if (_backgroundLine1) _shake1 = Shake(_backgroundLine1);
  if (_backgroundLine2) _shake2 = Shake(_backgroundLine2);
  // A fresh pause raises OnPause before OnShow is raised below.
  if (pause) Pause();
  OnShow.Invoke();
}

void TutorialUI::Pause() {
  if (_paused) return;
  _paused = true;
  OnPause.Invoke();
  StartCoroutine(TimeStop(++_pauseRun));
}

pb::StepList TutorialUI::TimeStop(int run) {
  float step = 0.1f;
  // A resume and a new pause within one wait start a new run; this one then ends.
  while (_paused && run == _pauseRun) {
    float scale = pb::Time::TimeScale();
    // Steps shrink from 0.1 by 0.005 down to 0.025. From scale 1 this gives 0.9, 0.805, 0.715 and
    // so on; the sixteenth step reaches 0, after fifteen waits or about 1.5 s.
    float next = std::max(step - 0.005f, 0.025f);
    // A sliver left by the rounding of the steps counts as stopped.
    if (scale - step <= 1e-4f) {
      pb::Time::SetTimeScale(0);
      pb::Log::Info("Time scale 0");
      co_return;
    }
    pb::Time::SetTimeScale(scale - step);
    step = next;
    // Waits in real time, as a wait in game time would stretch while the scale falls.
    co_await pb::WaitForSecondsRealtime(0.1f);
  }
}

void TutorialUI::Resume() {
  if (!_paused) return;
  // Cleared first, so the slowdown ends at its next check and does not lower the restored scale.
  _paused = false;
  pb::Time::SetTimeScale(1);
  pb::Log::Info("Time scale 1");
  OnResume.Invoke();
}

void TutorialUI::Complete() {
  if (!_visible) return;
  _visible = false;
  Resume();
  KillFade();
  auto s = pb::Tweens::NewSequence();
  s.Append(ColorTo(_hintLine1, _hintColorTo, _hintColorDuration))
      .Join(ColorTo(_hintLine2, _hintColorTo, _hintColorDuration))
      .Append(FadeTo(0, _fadeDuration))
      .AppendCallback([this] { OnComplete.Invoke(); });
  s.SetUpdate(true).SetTarget(this, &GetGameObject());
  _fade = s;
}

void TutorialUI::Hide(bool showIndicatorUI) {
  if (!_visible) return;
  _visible = false;
  KillFade();
  auto s = pb::Tweens::NewSequence();
  s.Append(FadeTo(0, _fadeDuration)).AppendCallback([this, showIndicatorUI] {
    // With false the hint fades out and raises no event.
    if (showIndicatorUI) OnHide.Invoke();
  });
  s.SetUpdate(true).SetTarget(this, &GetGameObject());
  _fade = s;
}

}  // namespace planetbot
