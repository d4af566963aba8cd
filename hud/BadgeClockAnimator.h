#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"

namespace pb {
class VisualElement;
}

namespace planetbot {

class BadgeAnimationState;

/// The base of the screens' animators that move their badges with the menu's shared badge clock
/// (`BadgeAnimationState`, found among the ancestors at `Awake`): at each flip of the clock the
/// badges go `_badgeOffset` pixels up or down. A derived animator that overrides `Awake` calls
/// this one's first.
class BadgeClockAnimator : public pb::Component {
 public:
  bool AnimateView = false;  ///< the screen's per-frame work runs while set

 protected:
  explicit BadgeClockAnimator(float badgeOffset, bool animateView = false)
      : AnimateView(animateView), _badgeOffset(badgeOffset) {}

  void Awake() override;

  /// The clock; null when the screen has none above it.
  const BadgeAnimationState* BadgeClock() const;
  /// The badges' offset when the clock has flipped since the last call (`_badgeOffset` up or
  /// down); none when it has not, or there is no clock.
  std::optional<float> BadgeFlip();
  /// Moves each badge of `badges` (pointers or owning pointers) to the offset of a flip of the
  /// clock; does nothing when the clock has not flipped.
  template <class Badges>
  void BounceBadges(const Badges& badges) {
    if (const std::optional<float> y = BadgeFlip())
      for (const auto& badge : badges) MoveBadge(*badge, *y);
  }
  static void MoveBadge(pb::VisualElement& badge, float y);

  float _badgeOffset;  ///< pixels up and down

 private:
  bool _badgeState = false;
  pb::Handle<BadgeAnimationState> _badgeAnimationState;
};

}  // namespace planetbot
