/*
 * Advances an offer popup's motion frame by frame while AnimateView is set. The textures and the
 * loader add speed times frame time to running sums, so their pace does not depend on the frame
 * rate and they resume where they stopped. The header picture jumps between two offsets on a timer
 * instead, and that timer's presence tells Update that the picture still has to be put back after
 * closing.
 */
#include "menu/OfferPopupAnimator.h"

#include "menu/OfferPopupElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(StarterPackPopupAnimator);
PB_REGISTER_COMPONENT(FrioPackPopupAnimator);
PB_REGISTER_COMPONENT(TarenPackPopupAnimator);
PB_REGISTER_COMPONENT(NoAdsPopupAnimator);
PB_REGISTER_COMPONENT(BattlePassPopupAnimator);

void OfferPopupAnimator::Awake() {
  _elements = GetGameObject().GetComponent<OfferPopupElements>();
}

void OfferPopupAnimator::Start() {
  // Starts at the negative end because the first move flips the sign before it is applied.
  _headerOffset = -_headerImageOffset;
}

void OfferPopupAnimator::Update() {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  if (!AnimateView) {
    // Resting clears the timer, so this runs once per closing and not on every idle frame.
    if (_headerTimer) RestHeaderImage();
    return;
  }
  const float dt = pb::Time::DeltaTime();
  AnimateTextures(dt);
  AnimateLoader(dt);
  if (_headerImage && e->HeaderImage) AnimateHeaderImage();
}

void OfferPopupAnimator::AnimateTextures(float dt) {
  OfferPopupElements& e = *_elements;
  _buttonTextureOffset += _buttonTextureSpeed * dt;
  e.PurchaseButtonTexture->SetBackgroundPositionX(pb::StyleLength::Px(_buttonTextureOffset));
  _contentTextureOffset += _contentTextureSpeed * dt;
  pb::VisualElement& texture = *e.ContentTexture();
  texture.SetBackgroundPositionX(pb::StyleLength::Px(_contentTextureOffset));
  // The pattern drifts diagonally: as far up from the bottom as it moves from the left.
  if (e.Pattern)
    texture.SetStyle(pb::StyleProperty::BackgroundPositionY, pb::StyleLength::Px(-_contentTextureOffset));
}

void OfferPopupAnimator::AnimateLoader(float dt) {
  // At the default 225 degrees per second a full turn takes 1.6 seconds.
  _loaderRotation += _loaderRotationSpeed * dt;
  _elements->PurchaseButtonLoader->SetRotate(_loaderRotation);
}

void OfferPopupAnimator::AnimateHeaderImage() {
  // A timer that has already expired makes the first move happen in the popup's first animated
  // frame. With the defaults the picture goes to +14 at once, to -14 after 1.75 seconds, then back
  // to +14.
  if (!_headerTimer) _headerTimer = SimpleTimer::CreateExpiredTimer();
  if (!SimpleTimer::Expired(_headerTimer)) return;
  _headerOffset = -_headerOffset;
  _headerTimer = SimpleTimer::CreateFromSeconds(_headerImageDuration);
  _elements->HeaderImage->SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(_headerOffset));
}

void OfferPopupAnimator::RestHeaderImage() {
  _headerTimer.reset();
  _headerOffset = -_headerImageOffset;
  if (_elements->HeaderImage)
    _elements->HeaderImage->SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(_headerOffset));
}

}  // namespace planetbot
