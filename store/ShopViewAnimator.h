#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace planetbot {

class BadgeAnimationState;
class ShopViewElements;

/// The shop's motion while its tab is shown: the cards' drifting patterns, the spinning
/// loaders, the chest, lootbox and FREE beats, the badge bob on the menu's blink clock, the
/// pack buttons' stripes and content layers, and the re-roll button (blink, arrows and the
/// bar's refresh sequence).
class ShopViewAnimator : public pb::Component {
 public:
  /// Set by the shop controller while the shop tab is shown.
  bool AnimateView = false;
  /// From the moment a re-roll is sent until its command is confirmed.
  bool RefreshLoading = false;
  /// While the refresh sequence runs.
  bool RefreshAnimating() const { return _refreshAnimating; }

  /// Stops a running refresh sequence and starts a new one.
  void StartRefreshAnimation();

  /// The pack content layers' offsets (px); the test reads them.
  float PackContentOffset1() const { return _contentOffset1; }
  float PackContentOffset2() const { return _contentOffset2; }
  float RefreshAngle() const { return _refreshAngle; }

  static void Describe(pb::Fields<ShopViewAnimator>& f) {
    f.Field("_textureSpeed", &ShopViewAnimator::_textureSpeed)
        .Field("_textureOffset", &ShopViewAnimator::_textureOffset)
        .Field("_packTextureSpeed", &ShopViewAnimator::_packTextureSpeed)
        .Field("_packContentDuration", &ShopViewAnimator::_packContentDuration)
        .Field("_packContentOffset", &ShopViewAnimator::_packContentOffset)
        .Field("_loaderRotationSpeed", &ShopViewAnimator::_loaderRotationSpeed)
        .Field("_chestOutlineScale", &ShopViewAnimator::_chestOutlineScale)
        .Field("_chestImageScale", &ShopViewAnimator::_chestImageScale)
        .Field("_chestDuration", &ShopViewAnimator::_chestDuration)
        .Field("_lootboxOutlineScale", &ShopViewAnimator::_lootboxOutlineScale)
        .Field("_lootboxImageScale", &ShopViewAnimator::_lootboxImageScale)
        .Field("_lootboxDuration", &ShopViewAnimator::_lootboxDuration)
        .Field("_freeLabelScale", &ShopViewAnimator::_freeLabelScale)
        .Field("_freeLabelScaleDuration", &ShopViewAnimator::_freeLabelScaleDuration)
        .Field("_freeLabelLoopDuration", &ShopViewAnimator::_freeLabelLoopDuration)
        .Field("_badgeOffset", &ShopViewAnimator::_badgeOffset)
        .Field("_dailyShopRefreshButtonDuration", &ShopViewAnimator::_dailyShopRefreshButtonDuration)
        .Field("_dailyShopRefreshButtonColor1", &ShopViewAnimator::_dailyShopRefreshButtonColor1)
        .Field("_dailyShopRefreshButtonColor2", &ShopViewAnimator::_dailyShopRefreshButtonColor2)
        .Field("_dailyShopRefreshAngularSpeed", &ShopViewAnimator::_dailyShopRefreshAngularSpeed)
        .Field("_dailyShopRefreshProgressDuration", &ShopViewAnimator::_dailyShopRefreshProgressDuration)
        .Field("_dailyShopRefreshProgressDelay", &ShopViewAnimator::_dailyShopRefreshProgressDelay)
        .Field("_dailyShopRefreshFadeDuration", &ShopViewAnimator::_dailyShopRefreshFadeDuration);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void AnimatePatterns(float dt);
  void AnimateLoaders(float dt);
  void AnimateBeats();
  void AnimateBadges();
  void AnimatePacks(float dt);
  void ResetPacks();
  void AnimateRefreshButton(float dt);
  pb::StepList RefreshSequence();

  float _textureSpeed = 30;
  float _textureOffset = 25;
  float _packTextureSpeed = 100;
  float _packContentDuration = 1.75f;
  float _packContentOffset = 14;
  float _loaderRotationSpeed = 225;
  float _chestOutlineScale = 0.77f;
  float _chestImageScale = 1.05f;
  float _chestDuration = 1;
  float _lootboxOutlineScale = 0.77f;
  float _lootboxImageScale = 1.05f;
  float _lootboxDuration = 1;
  float _freeLabelScale = 1.2f;
  float _freeLabelScaleDuration = 0.2f;
  float _freeLabelLoopDuration = 0.8f;
  float _badgeOffset = 16;
  float _dailyShopRefreshButtonDuration = 1;
  pb::Color _dailyShopRefreshButtonColor1{1, 1, 1, 1};
  pb::Color _dailyShopRefreshButtonColor2{1, 1, 1, 1};
  float _dailyShopRefreshAngularSpeed = 360;
  float _dailyShopRefreshProgressDuration = 1;
  float _dailyShopRefreshProgressDelay = 0.25f;
  float _dailyShopRefreshFadeDuration = 0.5f;

  float _patternOffset = 0;
  float _stripesOffset = 0;
  float _loaderAngle = 0;
  bool _chestOn = false;
  std::shared_ptr<const SimpleTimer> _chestTimer;
  bool _lootboxOn = false;
  std::shared_ptr<const SimpleTimer> _lootboxTimer;
  bool _freeLabelOn = false;
  std::shared_ptr<const SimpleTimer> _freeLabelTimer;
  bool _badgeState = false;
  bool _badgeApplied = false;
  std::shared_ptr<const SimpleTimer> _contentTimer1;
  std::shared_ptr<const SimpleTimer> _contentTimer2;
  float _contentOffset1 = 0;
  float _contentOffset2 = 0;

  bool _refreshAnimating = false;
  bool _blink = false;
  std::shared_ptr<const SimpleTimer> _blinkTimer;
  float _refreshAngle = 0;
  bool _refreshFinishing = false;
  pb::CoroutineHandle _refreshSequence;

  pb::Handle<BadgeAnimationState> _badgeAnimationState;
  pb::Handle<ShopViewElements> _elements;
};

}  // namespace planetbot
