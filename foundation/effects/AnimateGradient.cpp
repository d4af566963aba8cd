#include "foundation/effects/AnimateGradient.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(AnimateGradient);

void AnimateGradient::Awake() {
  _image = GetComponent<pb::Renderer>();
}

void AnimateGradient::Start() {
  // Its own copy, so other images drawn with the shared material keep their colours.
  if (pb::Renderer* image = _image.Get()) _material = &image->GetMaterial();
}

void AnimateGradient::Update() {
  if (!_image || !_material || !(_duration > 0)) return;
  float f = pb::Mathf::PingPong(pb::Time::GameTime() / _duration, 1);
  _material->SetColor("_ColorStart", _startColor1 + (_endColor1 - _startColor1) * f);
  _material->SetColor("_ColorEnd", _startColor2 + (_endColor2 - _startColor2) * f);
}

}  // namespace planetbot
