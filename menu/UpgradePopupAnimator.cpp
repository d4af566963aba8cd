/*
 * Runs the popup's timed motion from one Update. The public methods apply the first values and
 * leave a timer, a target or a pending flag, which later frames act on and clear. The fill, the
 * progress flash, the power count and the max-upgrade button each keep their own state, so they
 * can overlap.
 */
#include "menu/UpgradePopupAnimator.h"

#include <algorithm>
#include <cmath>

#include "menu/UpgradePopupElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(UpgradePopupAnimator);

void UpgradePopupAnimator::Awake() {
  BadgeClockAnimator::Awake();
  _elements = GetGameObject().GetComponent<UpgradePopupElements>();
}

void UpgradePopupAnimator::Update() {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  const float dt = pb::Time::DeltaTime();
  // Only the badge and the power count stop while AnimateView is off; the fill and the timers
  // below run on, so a started fill still reaches its end.
  if (AnimateView) {
    BounceBadges(std::array{e->UpgradeButtonBadge.get()});
    UpdatePower();
  }
  // At the default speed of 3 a fill takes a third of a second. _fill can pass 1 in its last
  // frame, hence the clamp on the scale.
  if (_fill < 1) {
    _fill += dt * _buttonFillSpeed;
    e->UpgradeButtonFill->SetScale(pb::Vector2{std::clamp(_fill, 0.0f, 1.0f), 1});
  }
  if (_hideNotificationTimer && SimpleTimer::Expired(_hideNotificationTimer)) {
    // Clearing the timer also makes NotificationShown false, so the next upgrade starts a fresh
    // count.
    _hideNotificationTimer = nullptr;
    e->UpgradeSuccessNotification->SetTranslatePercent(0, 0);
  }
  if (_progressTimer && SimpleTimer::Expired(_progressTimer)) {
    _progressTimer = nullptr;
    SetProgressHighlight(false);
  }
  if (_maxUpgradeStepPending && pb::Time::FrameCount() > _maxUpgradeStepFrame) {
    _maxUpgradeStepWait -= dt;
    if (_maxUpgradeStepWait <= 0) {
      _maxUpgradeStepPending = false;
      if (_maxUpgradeStepShow)
        e->MaxUpgradeButton->SetOpacity(1);
      else
        e->InnerContainer->SetPaddingBottom(pb::StyleLength::Px(0));
    }
  }
}

void UpgradePopupAnimator::UpdatePower() {
  // A target of -1 means no upgrade has been counted yet.
  if (SimpleTimer::Running(_powerDelayTimer) || _targetPower < 0) return;
  const float target = static_cast<float>(_targetPower);
  const float step = _powerUpdateSpeed * pb::Time::DeltaTime();
  // Snapping within one step keeps the count from swinging around the target. From 100 to 130 in
  // 0.75 s the speed is 40 a second; a frame of 0.1 s adds 4, and at 128 the remaining 2 are taken
  // at once.
  if (std::fabs(target - _currentPower) <= step)
    _currentPower = target;
  else
    _currentPower += _currentPower < target ? step : -step;
  const int value = static_cast<int>(pb::Format::RoundToInt(_currentPower));
  if (value != _powerValue) {
    _powerValue = value;
    _elements->NotifyTotal->SetText(std::to_string(value));
  }
}

void UpgradePopupAnimator::AnimateUpgrade(int oldPower, int newPower) {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  SetProgressHighlight(true);
  _progressTimer = SimpleTimer::CreateFromSeconds(_progressStepDuration);
  // A count with no notification up starts from the power measured before this upgrade: the
  // one left from an earlier opening (or earlier popup) would run through a power the robot
  // never had. A chain of upgrades while the notification is up counts on.
  if (_currentPower < 0 || !NotificationShown()) {
    _currentPower = static_cast<float>(oldPower);
    _powerValue = oldPower;
    e->NotifyTotal->SetText(std::to_string(oldPower));
  }
  _targetPower = newPower;
  e->NotifyPlus->SetText("+" + std::to_string(newPower - oldPower));
  // The speed covers whatever is left to count, so a chained upgrade still takes the full
  // duration: at 110 with a new target of 150, it is 40 / 0.75, about 53 a second.
  _powerUpdateSpeed = std::fabs(static_cast<float>(_targetPower) - _currentPower) / _powerUpdateDuration;
  // Has to come before the hide timer is set, which makes NotificationShown true; after it, the
  // delay would never start.
  if (!NotificationShown()) _powerDelayTimer = SimpleTimer::CreateFromSeconds(_powerUpdateDelay);
  _hideNotificationTimer = SimpleTimer::CreateFromSeconds(_notificationDelay);
  e->UpgradeSuccessNotification->SetTranslatePercent(0, _notificationTranslate);
}

void UpgradePopupAnimator::SetProgressHighlight(bool highlighted) {
  auto* e = _elements.Get();
  e->ProgressLabel->SetScale(highlighted ? 1.25f : 1.0f);
  e->ProgressLabel->EnableClass(progressLabelHighlightedClass, highlighted);
  e->Progress->RemoveClass(highlighted ? progressDarkClass : progressGreenClass);
  e->Progress->AddClass(highlighted ? progressGreenClass : progressDarkClass);
}

void UpgradePopupAnimator::ShowMaxUpgradeButton(bool show, bool animated) {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  MaxUpgradeVisible = show;
  // Picking switches at once while the opacity may follow later, so a button being hidden takes no
  // more clicks.
  e->MaxUpgradeButton->SetPickingMode(show ? pb::PickingMode::Position : pb::PickingMode::Ignore);
  if (show)
    e->InnerContainer->SetPaddingBottom(pb::StyleLength::Px(_maxUpgradePadding));
  else
    e->MaxUpgradeButton->SetOpacity(0);
  // There is one pending step, and a new call overwrites it: a hide soon after a show cancels the
  // fade-in. Showing makes room first and reveals the button second; hiding goes the other way
  // round.
  _maxUpgradeStepPending = true;
  _maxUpgradeStepShow = show;
  _maxUpgradeStepWait = animated ? _maxUpgradeDelay : 0;
  _maxUpgradeStepFrame = pb::Time::FrameCount();
}

void UpgradePopupAnimator::AddProgressBarAnimation() {
  if (auto* e = _elements.Get(); e && e->RootElement) e->Progress->AddClass(progressAnimatedClass);
}

void UpgradePopupAnimator::RemoveProgressBarAnimation() {
  if (auto* e = _elements.Get(); e && e->RootElement) e->Progress->RemoveClass(progressAnimatedClass);
}

}  // namespace planetbot
