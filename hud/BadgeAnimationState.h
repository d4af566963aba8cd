#pragma once

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Tween.h"

namespace planetbot {

/// The one blink clock of the menu's badges: `BadgeState` flips every `_badgeDuration`, and
/// `RelativeOffset` swings smoothly between 0 and 1 in the same rhythm. Screens find it among
/// their ancestors.
class BadgeAnimationState : public pb::Component {
 public:
  bool BadgeState() const { return _badgeState; }
  float RelativeOffset() const { return _badgeRelativeOffset; }

  static void Describe(pb::Fields<BadgeAnimationState>& f) {
    f.Field("_badgeDuration", &BadgeAnimationState::_badgeDuration);
  }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  float _badgeDuration = 0.5f;  ///< seconds between flips, > 0
  bool _badgeState = false;
  SimpleTimerRef _badgeTimer;
  float _badgeRelativeOffset = 0;
  pb::Tween _badgeTween1;
};

}  // namespace planetbot
