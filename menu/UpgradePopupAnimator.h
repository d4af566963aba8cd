#pragma once

#include <cstdint>
#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "hud/BadgeClockAnimator.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class UpgradePopupElements;

/// The upgrade popup's motion: the button fill, the progress flash, the power notification
/// counting up, the max-upgrade button's entrance and the badge blink.
class UpgradePopupAnimator : public BadgeClockAnimator {
 public:
  UpgradePopupAnimator() : BadgeClockAnimator(16) {}

  static constexpr const char* progressAnimatedClass = "popup-progress-bar__progress--animated";
  static constexpr const char* progressGreenClass = "popup-progress-bar__progress--green";
  static constexpr const char* progressDarkClass = "popup-progress-bar__progress--dark";
  static constexpr const char* progressLabelHighlightedClass = "popup-progress-text__label-1--highlighted";

  bool MaxUpgradeVisible = false;
  bool IsFilled() const { return _fill >= 1; }

  /// Starts the button fill.
  void AnimateFill() { _fill = 0; }
  void AnimateUpgrade(int oldPower, int newPower);
  void ShowMaxUpgradeButton(bool show, bool animated);
  void AddProgressBarAnimation();
  void RemoveProgressBarAnimation();
  /// Whether the power notification is up.
  bool NotificationShown() const { return _hideNotificationTimer != nullptr; }

  static void Describe(pb::Fields<UpgradePopupAnimator>& f) {
    f.Field("_progressStepDuration", &UpgradePopupAnimator::_progressStepDuration)
        .Field("_buttonFillSpeed", &UpgradePopupAnimator::_buttonFillSpeed)
        .Field("_notificationTranslate", &UpgradePopupAnimator::_notificationTranslate)
        .Field("_notificationDelay", &UpgradePopupAnimator::_notificationDelay)
        .Field("_maxUpgradePadding", &UpgradePopupAnimator::_maxUpgradePadding)
        .Field("_maxUpgradeDelay", &UpgradePopupAnimator::_maxUpgradeDelay)
        .Field<float>("_badgeOffset", &UpgradePopupAnimator::_badgeOffset)
        .Field("_powerUpdateDuration", &UpgradePopupAnimator::_powerUpdateDuration)
        .Field("_powerUpdateDelay", &UpgradePopupAnimator::_powerUpdateDelay);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdatePower();
  void SetProgressHighlight(bool highlighted);

  float _progressStepDuration = 0.35f;
  float _buttonFillSpeed = 3;
  float _notificationTranslate = -200;  ///< per cent of the notification's height
  float _notificationDelay = 1.5f;
  float _maxUpgradePadding = 132;
  float _maxUpgradeDelay = 0.25f;
  float _powerUpdateDuration = 0.75f;
  float _powerUpdateDelay = 0.25f;

  float _fill = 1;
  std::shared_ptr<const SimpleTimer> _hideNotificationTimer;
  std::shared_ptr<const SimpleTimer> _powerDelayTimer;
  std::shared_ptr<const SimpleTimer> _progressTimer;  ///< the progress flash's end
  float _currentPower = -1;
  int _targetPower = -1;
  float _powerUpdateSpeed = 0;
  int _powerValue = -1;
  // The max-upgrade sequence's second step: due when the wait is over, and never in the
  // frame the sequence started.
  bool _maxUpgradeStepPending = false;
  bool _maxUpgradeStepShow = false;
  float _maxUpgradeStepWait = 0;
  int64_t _maxUpgradeStepFrame = 0;

  pb::Handle<UpgradePopupElements> _elements;
};

}  // namespace planetbot
