/*
 * Moves the shared end-of-level elements by setting target styles, and runs two number counters as
 * tweens. Derived classes supply the elements through FindElements; Awake keeps them in a handle,
 * and the methods fetch them again through Elements. The coins and parts counters have their own
 * number, label and tween, so both can run together.
 */
#include "hud/EndOfLevelViewAnimator.h"

#include <string>

#include "hud/EndOfLevelViewElements.h"
#include "platform/core/Errors.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

namespace {

/// Counts `value` from 0 to `endValue` over `duration` with a linear ease, showing plain
/// digits in `label` on every step and the end value at the end.
pb::Tween Count(pb::Component& owner, int& value, std::shared_ptr<pb::Label> label, int endValue,
                float duration) {
  value = 0;
  if (label) label->SetText("0");
  // The lambdas hold value by reference, so it must outlive the tween; both callers pass a member
  // of owner. The label is shared, so it stays alive while counting.
  return pb::Tweens::To([&value] { return static_cast<float>(value); },
                        [&value, label](const float& v) {
                          // The cast drops the fraction: counting to 10, a step at 3.9 shows 3.
                          value = static_cast<int>(v);
                          if (label) label->SetText(std::to_string(value));
                        },
                        static_cast<float>(endValue), duration)
      .SetEase(pb::Ease::Linear)
      .SetTarget(&value, &owner)
      .OnComplete([&value, label, endValue] {
        // Taken from the int, since a float cannot hold every large count exactly.
        value = endValue;
        if (label) label->SetText(std::to_string(endValue));
      });
}

}  // namespace

void EndOfLevelViewAnimator::Awake() {
  EndOfLevelViewElements* elements = FindElements();
  if (!elements)
    throw pb::InvalidOperationError("An end-of-level view animator needs its elements on the same object.");
  _elements = elements;
}

EndOfLevelViewElements* EndOfLevelViewAnimator::Elements() const {
  auto* e = static_cast<EndOfLevelViewElements*>(_elements.Get());
  // Elements whose RootElement is unset count as missing, so callers need a single null check.
  return e && e->RootElement ? e : nullptr;
}

void EndOfLevelViewAnimator::Place(pb::VisualElement& element, float opacity, float x, float y) {
  element.SetOpacity(opacity);
  element.SetTranslatePercent(x, y);
}

void EndOfLevelViewAnimator::UpdateCurrencyBox(bool hidden) {
  EndOfLevelViewElements* e = Elements();
  if (!e) return;
  Place(*e->CurrencyBox, hidden ? 0.0f : 1.0f, 0, hidden ? 100.0f : 0.0f);
}

void EndOfLevelViewAnimator::PresentTitle(float midY) {
  EndOfLevelViewElements* e = Elements();
  if (!e) return;
  e->TitleView->SetOpacity(1);
  e->TitleView->SetScale(1);
  Place(*e->OutlineLabel1, 1, 25, 0);
  Place(*e->OutlineLabel2, 1, -25, 0);
  Place(*e->Triangle1Left, 1, 0, 0);
  Place(*e->Triangle1Right, 1, 0, 0);
  Place(*e->Triangle2Right, 1, 0, 0);
  Place(*e->Triangle2Mid, 1, 0, midY);
}

void EndOfLevelViewAnimator::CountCoins(int endValue) {
  // Stops a count still running, or two tweens would write _coins at once.
  _coinsTween.Kill();
  EndOfLevelViewElements* e = Elements();
  // Without a label the number still counts up to endValue.
  _coinsTween = Count(*this, _coins, e ? e->CurrencyCoinsLabel : nullptr, endValue, _counterDuration);
}

void EndOfLevelViewAnimator::CountParts(int endValue) {
  _partsTween.Kill();
  EndOfLevelViewElements* e = Elements();
  _partsTween = Count(*this, _parts, e ? e->CurrencyPartsLabel : nullptr, endValue, _counterDuration);
}

void EndOfLevelViewAnimator::BounceCoins() {
  StartCoroutine(Bounce(true));
}

void EndOfLevelViewAnimator::BounceParts() {
  StartCoroutine(Bounce(false));
}

pb::StepList EndOfLevelViewAnimator::Bounce(bool coins) {
  EndOfLevelViewElements* e = Elements();
  if (!e) co_return;
  // The shared pointer keeps the icon valid across the wait, even if the view's elements go
  // meanwhile.
  std::shared_ptr<pb::VisualElement> icon = coins ? e->CurrencyCoins : e->CurrencyParts;
  icon->SetScale(_currencyBounceScale);
  co_await pb::WaitForSeconds(_currencyBounceDuration);
  icon->SetScale(1);
}

}  // namespace planetbot
