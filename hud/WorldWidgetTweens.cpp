/*
 * Builds the tweens that widgets share, each from a getter and a setter that resolve the widget's
 * handle anew on every call. Targeted then ties the finished tween to its widget, so it can be
 * stopped through that widget.
 */
#include "hud/WorldWidgetTweens.h"

#include <string>

#include "hud/CanvasGroupFade.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

namespace {

template <class T>
pb::Tween Targeted(pb::Tween tween, const pb::Handle<T>& widget) {
  // A widget that is already gone leaves the tween without a target, but the tween is still
  // returned to the caller.
  if (auto* w = widget.Get()) tween.SetTarget(w, &w->GetGameObject());
  return tween;
}

}  // namespace

pb::Tween WorldWidgetTweens::FadeGroup(const pb::Handle<pb::CanvasGroup>& group, float to, float duration) {
  return Targeted(CanvasGroupFade::To(group, to, duration), group);
}

pb::Tween WorldWidgetTweens::FadeGraphic(const pb::Handle<pb::CanvasGraphic>& graphic, float to,
                                         float duration) {
  return Targeted(pb::Tweens::To(
                      [graphic] {
                        auto* g = graphic.Get();
                        // The 0 is a stand-by value for a widget that is gone; the setter then
                        // writes nothing.
                        return g ? g->Color.w : 0.0f;
                      },
                      [graphic](const float& a) {
                        if (auto* g = graphic.Get()) g->Color.w = a;
                      },
                      to, duration),
                  graphic);
}

pb::Tween WorldWidgetTweens::FillAtSpeed(const pb::Handle<pb::CanvasImage>& image, float to, float speed) {
  auto tween = pb::Tweens::To(
      [image] {
        auto* i = image.Get();
        return i ? i->FillAmount : 0.0f;
      },
      [image](const float& f) {
        if (auto* i = image.Get()) i->SetFillAmount(f);
      },
      to, speed);
  // Turns the last argument from a duration into a rate: filling from 0.2 to 1 at 0.4 per second
  // takes 2 seconds.
  tween.SetSpeedBased();
  return Targeted(tween, image);
}

pb::Tween WorldWidgetTweens::AnchorX(const pb::Handle<pb::RectTransform>& rect, float to, float duration) {
  return Targeted(pb::Tweens::To(
                      [rect] {
                        auto* r = rect.Get();
                        return r ? r->AnchoredPosition.x : 0.0f;
                      },
                      [rect](const float& x) {
                        if (auto* r = rect.Get()) r->AnchoredPosition.x = x;
                      },
                      to, duration),
                  rect);
}

float WorldWidgetTweens::SpeedForSeconds(float seconds, const char* what) {
  // Also refuses NaN: every comparison with it is false.
  if (!(seconds > 0))
    throw pb::ArgumentError(std::string("The ") + what + " must be above 0 seconds, not " +
                            std::to_string(seconds) + ".");
  // For example, 0.8 seconds gives 1.25 per second, which suits the speed of FillAtSpeed for a
  // fill from 0 to 1.
  return 1 / seconds;
}

}  // namespace planetbot
