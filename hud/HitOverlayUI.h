#pragma once

#include "foundation/feedback/HitFlashOverlay.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Sequence.h"

namespace planetbot {

/// The full-screen hit flash: the own image fades in over `_fadeInDuration` and out over
/// `_fadeOutDuration`, keeping its colour; a new flash restarts it from clear.
class HitOverlayUI : public HitFlashOverlay {
 public:
  void Play() override;

  static void Describe(pb::Fields<HitOverlayUI>& f) {
    f.Field("_fadeInDuration", &HitOverlayUI::_fadeInDuration)
        .Field("_fadeOutDuration", &HitOverlayUI::_fadeOutDuration);
    f.Method("Play", &HitOverlayUI::Play);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  float _fadeInDuration = 0.15f;   ///< seconds, >= 0
  float _fadeOutDuration = 0.85f;  ///< seconds, >= 0
  pb::Handle<pb::CanvasImage> _image;
  pb::Tween _fadeIn, _fadeOut;
};

}  // namespace planetbot
