#pragma once

#include "hud/BadgeClockAnimator.h"
#include "menu/PlayViewElements.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace planetbot {

class MainMenuElements;

/// The menu frame's motion: the tab badges' blink and the power notification's count each
/// frame, and the timed flights: a won chest from the play button to the shop tab, a granted
/// material to the inventory tab (or a stand-in target while the tab bar is hidden), the power
/// notification after a rank-up, an unlocked tab's icon to its tab, and the bounce of a tab
/// something landed on. The flights only set targets and wait on the game clock; the style
/// sheet's transitions make the motion.
class MainMenuAnimator : public BadgeClockAnimator {
 public:
  MainMenuAnimator() : BadgeClockAnimator(16, true) {}

  void AnimateChest();
  /// Stops a flying card first, so a second material starts over.
  void AnimateMaterials(bool useFakeTarget);
  /// Stops a flying card and puts it away at once.
  void CancelMaterialsAnimation();
  void ResetMaterials();
  /// Stops a running notification where it is and starts this one with its own texts.
  void AnimatePowerIncrease(int oldPower, int newPower, bool unlocked);
  void CancelPowerAnimation();
  /// Stops the notification and hides it at once.
  void ResetPowerAnimation();
  void BindPowerNotification(bool unlocked);
  /// `iconPosition`: the reveal's icon centre in panel units; only its height is used.
  void AnimateTabUnlock(bool shopUnlock, pb::Vector2 iconPosition);
  void OnTabAnimationStarted() { _tabAnimating = true; }
  void OnTabAnimationFinished(int tabIndex);

  bool TabAnimating() const { return _tabAnimating; }
  bool MaterialsAnimating() const { return static_cast<bool>(_materialsAnimationCoroutine); }
  bool PowerAnimating() const { return static_cast<bool>(_powerAnimationCoroutine); }

  static void Describe(pb::Fields<MainMenuAnimator>& f) {
    f.Field("_playViewElements", &MainMenuAnimator::_playViewElements)
        .Field<float>("_badgeOffset", &MainMenuAnimator::_badgeOffset)
        .Field("_materialsDelay", &MainMenuAnimator::_materialsDelay)
        .Field("_materialsDuration1", &MainMenuAnimator::_materialsDuration1)
        .Field("_materialsDuration2", &MainMenuAnimator::_materialsDuration2)
        .Field("_materialsDuration3", &MainMenuAnimator::_materialsDuration3)
        .Field("_tabBarBounceDuration", &MainMenuAnimator::_tabBarBounceDuration)
        .Field("_tabBarBounceScale", &MainMenuAnimator::_tabBarBounceScale)
        .Field("_chestDelay", &MainMenuAnimator::_chestDelay)
        .Field("_chestDuration1", &MainMenuAnimator::_chestDuration1)
        .Field("_chestScale1", &MainMenuAnimator::_chestScale1)
        .Field("_chestDuration2", &MainMenuAnimator::_chestDuration2)
        .Field("_chestScale2", &MainMenuAnimator::_chestScale2)
        .Field("_chestDuration3", &MainMenuAnimator::_chestDuration3)
        .Field("_unlockTabIconScale", &MainMenuAnimator::_unlockTabIconScale)
        .Field("_unlockTabDuration1", &MainMenuAnimator::_unlockTabDuration1)
        .Field("_unlockTabViewScale", &MainMenuAnimator::_unlockTabViewScale)
        .Field("_unlockTabDuration2", &MainMenuAnimator::_unlockTabDuration2)
        .Field("_unlockTabDuration3", &MainMenuAnimator::_unlockTabDuration3)
        .Field("_powerUpdateDuration", &MainMenuAnimator::_powerUpdateDuration)
        .Field("_powerNotificationDuration", &MainMenuAnimator::_powerNotificationDuration)
        .Field<bool>("AnimateView", &MainMenuAnimator::AnimateView);
    f.Method("AnimateChest", &MainMenuAnimator::AnimateChest)
        .Method("OnTabAnimationStarted", &MainMenuAnimator::OnTabAnimationStarted)
        .Method("OnTabAnimationFinished", &MainMenuAnimator::OnTabAnimationFinished);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateBadges();
  void UpdatePower();
  pb::StepList Bounce(int tabIndex);
  pb::StepList ChestFlight();
  pb::StepList MaterialsFlight(bool useFakeTarget);
  pb::StepList PowerNotificationSteps(int oldPower, int newPower);
  pb::StepList TabUnlockFlight(bool shopUnlock, pb::Vector2 iconPosition);
  MainMenuElements* Elements() const;

  pb::Handle<PlayViewElements> _playViewElements;  ///< the chest shows level with its play button
  float _materialsDelay = 0.2f;
  float _materialsDuration1 = 0.88f;
  float _materialsDuration2 = 0.5f;
  float _materialsDuration3 = 0.3f;
  float _tabBarBounceDuration = 0.15f;
  float _tabBarBounceScale = 1.3f;
  float _chestDelay = 0.75f;
  float _chestDuration1 = 1;
  float _chestScale1 = 1;
  float _chestDuration2 = 0.5f;
  float _chestScale2 = 0.45f;
  float _chestDuration3 = 0.4f;
  float _unlockTabIconScale = 1.2f;
  float _unlockTabDuration1 = 0.5f;
  float _unlockTabViewScale = 0.45f;
  float _unlockTabDuration2 = 0.5f;
  float _unlockTabDuration3 = 0.4f;
  float _powerUpdateDuration = 0.5f;
  float _powerNotificationDuration = 2.5f;

  pb::Handle<MainMenuElements> _elements;
  bool _badgesVisible = true;
  bool _tabAnimating = false;
  pb::CoroutineHandle _materialsAnimationCoroutine;
  pb::CoroutineHandle _powerAnimationCoroutine;
  bool _animatePower = false;
  float _currentPower = -1;
  int _targetPower = -1;
  float _powerUpdateSpeed = 0;
  int _powerValue = -1;
};

}  // namespace planetbot
