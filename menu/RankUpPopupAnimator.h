#pragma once

#include "hud/BadgeClockAnimator.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class RankUpPopupElements;

/// The rank-up popup's motion: the button fill with its loading outline, and the badge blink.
class RankUpPopupAnimator : public BadgeClockAnimator {
 public:
  RankUpPopupAnimator() : BadgeClockAnimator(12) {}

  static constexpr const char* outlineYellowClass = "popup-button__outline--yellow";
  static constexpr const char* outlineLoadingClass = "popup-button__outline--loading";

  bool IsFilled() const { return _fill >= 1; }
  /// Starts the button fill.
  void AnimateFill() { _fill = 0; }
  void SetLoadingClass(bool loading);

  static void Describe(pb::Fields<RankUpPopupAnimator>& f) {
    f.Field("_buttonFillSpeed", &RankUpPopupAnimator::_buttonFillSpeed)
        .Field<float>("_badgeOffset", &RankUpPopupAnimator::_badgeOffset);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _buttonFillSpeed = 3;  ///< fills per second
  float _fill = 1;
  bool _loadingClass = false;
  pb::Handle<RankUpPopupElements> _elements;
};

}  // namespace planetbot
