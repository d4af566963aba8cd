/*
 * Keeps a boolean and a 0-to-1 offset changing over the same period, the first by a timer
 * restarted in Update, the second by an endless yoyo tween.
 */
#include "hud/BadgeAnimationState.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(BadgeAnimationState);

void BadgeAnimationState::Start() {
  _badgeTimer = SimpleTimer::CreateFromSeconds(_badgeDuration);
  _badgeTween1 = pb::Tweens::To([this] { return _badgeRelativeOffset; },
                                [this](const float& v) { _badgeRelativeOffset = v; }, 1.0f, _badgeDuration)
                     .SetEase(pb::Ease::InOutSine)
                     .SetLoops(-1, pb::LoopType::Yoyo)
                     .SetTarget(this, this);
}

void BadgeAnimationState::Update() {
  if (!SimpleTimer::ExpiredOrNotRunning(_badgeTimer)) return;
  _badgeState = !_badgeState;
  _badgeTimer = SimpleTimer::CreateFromSeconds(_badgeDuration);
}

void BadgeAnimationState::OnDestroy() {
  // The tween loops without end and its lambdas hold this, so it has to stop before the component
  // goes.
  _badgeTween1.Kill();
  _badgeTween1 = {};
}

}  // namespace planetbot
