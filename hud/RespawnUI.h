#pragma once

#include "platform/canvas/CanvasImage.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Tween.h"

namespace planetbot {

/// The full-screen fade over a respawn: the own image's alpha fades to 1 and back to 0 on the
/// game clock, keeping its colour.
class RespawnUI : public pb::Component {
 public:
  void Show();
  void Hide();
  bool Hidden() const { return _hidden; }

  static void Describe(pb::Fields<RespawnUI>& f) { f.Field("_fadeDuration", &RespawnUI::_fadeDuration); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FadeTo(float alpha);

  float _fadeDuration = 0.25f;  ///< seconds, >= 0
  pb::Handle<pb::CanvasImage> _image;
  bool _hidden = true;
  pb::Tween _fade;
};

}  // namespace planetbot
