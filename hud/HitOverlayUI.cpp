/*
 * Plays the flash as two alpha tweens created together, the fade-out delayed by the length of the
 * fade-in. With the defaults alpha rises until 0.15 s and is clear again at 1 s.
 */
#include "hud/HitOverlayUI.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(HitOverlayUI);

namespace {

// The lambdas hold a handle, not a pointer, so a tween that outlives the image does nothing.
pb::Tween FadeImage(const pb::Handle<pb::CanvasImage>& image, float to, float duration) {
  return pb::Tweens::To(
      [image] {
        auto* i = image.Get();
        return i ? i->Color.w : 0.0f;
      },
      [image](const float& a) {
        if (auto* i = image.Get()) i->SetAlpha(a);
      },
      to, duration);
}

}  // namespace

void HitOverlayUI::Awake() {
  _image = GetComponent<pb::CanvasImage>();
}

void HitOverlayUI::Start() {
  if (auto* image = _image.Get()) image->SetAlpha(0);
}

void HitOverlayUI::Play() {
  _fadeIn.Kill();
  // A fade-out left from the last flash would pull against the new fade-in.
  _fadeOut.Kill();
  if (auto* image = _image.Get()) image->SetAlpha(0);
  _fadeIn = FadeImage(_image, 1, _fadeInDuration);
  _fadeOut = FadeImage(_image, 0, _fadeOutDuration).SetDelay(_fadeInDuration);
}

}  // namespace planetbot
