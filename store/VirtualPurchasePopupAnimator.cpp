/*
 * Moves the popup's elements from Update and times its notification with a coroutine. AnimateFill
 * zeroes `_fill`, Update raises it again, and the controller polls IsFilled to learn when it may
 * show a result, so the fill also paces the purchase: at the default 3 units per second, about a
 * third of a second.
 */
#include "store/VirtualPurchasePopupAnimator.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "store/VirtualPurchasePopupElements.h"

namespace planetbot {

PB_REGISTER_COMPONENT(VirtualPurchasePopupAnimator);

void VirtualPurchasePopupAnimator::Awake() {
  _elements = GetGameObject().GetComponent<VirtualPurchasePopupElements>();
}

void VirtualPurchasePopupAnimator::Update() {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  const float dt = pb::Time::DeltaTime();
  if (AnimateTexture) {
    _backgroundTextureOffset += _textureSpeed * dt;
    e->Pattern->SetBackgroundPositionX(pb::StyleLength::Px(_backgroundTextureOffset));
    e->Pattern->SetStyle(pb::StyleProperty::BackgroundPositionY,
                         pb::StyleLength::Px(-_backgroundTextureOffset));
  }
  if (_fill < 1) {
    SetLoadingClass(true);
    _fill += dt * _buttonFillSpeed;
    // The last step may overshoot, such as 0.98 + 0.05 = 1.03, so the drawn scale is clamped; the
    // loading class goes a frame later.
    e->PurchaseButtonFill->SetScale(pb::Vector2{std::clamp(_fill, 0.0f, 1.0f), 1});
  } else {
    SetLoadingClass(false);
  }
}

void VirtualPurchasePopupAnimator::SetLoadingClass(bool loading) {
  if (loading == _loadingClass) return;
  _loadingClass = loading;
  auto& outline = *_elements->PurchaseButtonOutline;
  outline.EnableClass(outlineLoadingClass, loading);
  outline.EnableClass(outlineYellowClass, !loading);
}

void VirtualPurchasePopupAnimator::AnimateClaim() {
  // Otherwise the older run's delayed last step would cut the new notification short.
  if (_notification) StopCoroutine(_notification);
  _notification = StartCoroutine(AnimateNotification());
}

pb::StepList VirtualPurchasePopupAnimator::AnimateNotification() {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) co_return;
  e->PurchaseSuccessNotification->SetTranslatePercent(0, _notificationTranslate);
  co_await pb::WaitForSeconds(_notificationDelay);
  // Looked up again because the elements may have gone during the wait.
  if (!(e = _elements.Get())) co_return;
  e->PurchaseSuccessNotification->SetTranslatePercent(0, 0);
}

}  // namespace planetbot
