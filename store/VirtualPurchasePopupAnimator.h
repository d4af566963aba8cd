#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace planetbot {

class VirtualPurchasePopupElements;

/// The coin-purchase popup's motion: the drifting icon pattern, the purchase button's fill
/// with its loading outline, and the success notification.
class VirtualPurchasePopupAnimator : public pb::Component {
 public:
  static constexpr const char* outlineYellowClass = "popup-button__outline--yellow";
  static constexpr const char* outlineLoadingClass = "popup-button__outline--loading";

  bool AnimateTexture = false;
  bool IsFilled() const { return _fill >= 1; }
  /// Starts the button fill.
  void AnimateFill() { _fill = 0; }
  /// (Re)starts the success notification.
  void AnimateClaim();
  bool NotificationRunning() const { return static_cast<bool>(_notification); }

  static void Describe(pb::Fields<VirtualPurchasePopupAnimator>& f) {
    f.Field("_buttonFillSpeed", &VirtualPurchasePopupAnimator::_buttonFillSpeed)
        .Field("_textureSpeed", &VirtualPurchasePopupAnimator::_textureSpeed)
        .Field("_notificationTranslate", &VirtualPurchasePopupAnimator::_notificationTranslate)
        .Field("_notificationDelay", &VirtualPurchasePopupAnimator::_notificationDelay);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetLoadingClass(bool loading);
  pb::StepList AnimateNotification();

  float _buttonFillSpeed = 3;           ///< fill units per second
  float _textureSpeed = 30;             ///< units per second
  float _notificationTranslate = -200;  ///< per cent of the notification's height
  float _notificationDelay = 2;         ///< seconds

  float _fill = 1;
  bool _loadingClass = false;
  float _backgroundTextureOffset = 0;
  pb::CoroutineHandle _notification;
  pb::Handle<VirtualPurchasePopupElements> _elements;
};

}  // namespace planetbot
