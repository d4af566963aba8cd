/*
 * Turns the flips of a shared clock into an up or down offset by comparing the clock's state with
 * the last one seen here.
 */
#include "hud/BadgeClockAnimator.h"

#include "hud/BadgeAnimationState.h"
#include "platform/core/GameObject.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

void BadgeClockAnimator::Awake() {
  _badgeAnimationState = GetGameObject().GetComponentInParent<BadgeAnimationState>(true);
}

const BadgeAnimationState* BadgeClockAnimator::BadgeClock() const {
  return _badgeAnimationState.Get();
}

std::optional<float> BadgeClockAnimator::BadgeFlip() {
  const BadgeAnimationState* clock = _badgeAnimationState.Get();
  if (!clock || clock->BadgeState() == _badgeState) return std::nullopt;
  // Remembering the state reports a flip once: with an offset of 5, a change to true gives 5 and a
  // change to false gives -5.
  _badgeState = clock->BadgeState();
  return _badgeState ? _badgeOffset : -_badgeOffset;
}

void BadgeClockAnimator::MoveBadge(pb::VisualElement& badge, float y) {
  badge.SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(y));
}

}  // namespace planetbot
