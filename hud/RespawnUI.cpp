/*
 * Fades an image's alpha in and out; _hidden holds the state last asked for, so a repeated Show or
 * Hide does not restart the fade.
 */
#include "hud/RespawnUI.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RespawnUI);

void RespawnUI::Awake() {
  _image = GetComponent<pb::CanvasImage>();
}

void RespawnUI::Start() {
  if (auto* image = _image.Get()) image->SetAlpha(0);
}

void RespawnUI::Show() {
  if (!_hidden) return;
  _hidden = false;
  FadeTo(1);
}

void RespawnUI::Hide() {
  if (_hidden) return;
  _hidden = true;
  FadeTo(0);
}

void RespawnUI::FadeTo(float alpha) {
  // Two live fades would both write the alpha, so the old one ends first.
  _fade.Kill();
  pb::Handle<pb::CanvasImage> image = _image;
  _fade = pb::Tweens::To(
      [image] {
        auto* i = image.Get();
        return i ? i->Color.w : 0.0f;
      },
      [image](const float& a) {
        if (auto* i = image.Get()) i->SetAlpha(a);
      },
      alpha, _fadeDuration);
}

}  // namespace planetbot
