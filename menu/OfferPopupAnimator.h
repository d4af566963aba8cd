#pragma once

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class OfferPopupElements;

/// An offer popup's motion while it is shown: the action button's and the content's drifting
/// textures, the spinning loader and, for the popups with one, the header picture that moves
/// up and down (the document's transition on it smooths the jumps).
class OfferPopupAnimator : public pb::Component {
 public:
  bool AnimateView = false;  ///< set while the popup is shown; nothing animates while clear

  float ButtonTextureOffset() const { return _buttonTextureOffset; }
  float ContentTextureOffset() const { return _contentTextureOffset; }
  float LoaderRotation() const { return _loaderRotation; }
  float HeaderOffset() const { return _headerOffset; }

 protected:
  struct Motion {
    float ButtonTextureSpeed;
    float ContentTextureSpeed;
    float LoaderRotationSpeed = 225;  ///< degrees per second
    bool HeaderImage = false;
  };
  explicit OfferPopupAnimator(const Motion& motion)
      : _buttonTextureSpeed(motion.ButtonTextureSpeed),
        _contentTextureSpeed(motion.ContentTextureSpeed),
        _loaderRotationSpeed(motion.LoaderRotationSpeed),
        _headerImage(motion.HeaderImage) {}

  template <class D>
  static void DescribeMotion(pb::Fields<D>& f) {
    f.Field("_buttonTextureSpeed", static_cast<float D::*>(&OfferPopupAnimator::_buttonTextureSpeed))
        .Field("_contentTextureSpeed", static_cast<float D::*>(&OfferPopupAnimator::_contentTextureSpeed))
        .Field("_loaderRotationSpeed", static_cast<float D::*>(&OfferPopupAnimator::_loaderRotationSpeed))
        .Field("_headerImageDuration", static_cast<float D::*>(&OfferPopupAnimator::_headerImageDuration))
        .Field("_headerImageOffset", static_cast<float D::*>(&OfferPopupAnimator::_headerImageOffset));
  }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void AnimateTextures(float dt);
  void AnimateLoader(float dt);
  void AnimateHeaderImage();
  void RestHeaderImage();

  float _buttonTextureSpeed;
  float _contentTextureSpeed;
  float _loaderRotationSpeed;
  float _headerImageDuration = 1.75f;  ///< seconds between two moves of the header picture
  float _headerImageOffset = 14;       ///< units up and down
  bool _headerImage;

  float _buttonTextureOffset = 0;
  float _contentTextureOffset = 0;
  float _loaderRotation = 0;
  float _headerOffset = 0;
  SimpleTimerRef _headerTimer;
  pb::Handle<OfferPopupElements> _elements;
};

class StarterPackPopupAnimator final : public OfferPopupAnimator {
 public:
  StarterPackPopupAnimator() : OfferPopupAnimator({-160, -100}) {}
  static void Describe(pb::Fields<StarterPackPopupAnimator>& f) { DescribeMotion(f); }
};

class FrioPackPopupAnimator final : public OfferPopupAnimator {
 public:
  FrioPackPopupAnimator() : OfferPopupAnimator({160, 100, 225, true}) {}
  static void Describe(pb::Fields<FrioPackPopupAnimator>& f) { DescribeMotion(f); }
};

class TarenPackPopupAnimator final : public OfferPopupAnimator {
 public:
  TarenPackPopupAnimator() : OfferPopupAnimator({160, 100, 225, true}) {}
  static void Describe(pb::Fields<TarenPackPopupAnimator>& f) { DescribeMotion(f); }
};

class NoAdsPopupAnimator final : public OfferPopupAnimator {
 public:
  NoAdsPopupAnimator() : OfferPopupAnimator({160, 100}) {}
  static void Describe(pb::Fields<NoAdsPopupAnimator>& f) { DescribeMotion(f); }
};

class BattlePassPopupAnimator final : public OfferPopupAnimator {
 public:
  BattlePassPopupAnimator() : OfferPopupAnimator({160, 100, 225, true}) {}
  static void Describe(pb::Fields<BattlePassPopupAnimator>& f) { DescribeMotion(f); }
};

}  // namespace planetbot
