#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Tween.h"

namespace planetbot {

/// What the screen HUD's banners share: a canvas group on the own object that starts hidden
/// (alpha 0, not interactable, not hit-testable) and fades in and out on the game clock, with a
/// shown flag that makes a repeated show or hide do nothing. A new fade kills the running one,
/// so a quick hide after a show cannot be overtaken by the show's fade.
class HudBanner : public pb::Component {
 public:
  bool Visible() const { return _visible; }

  /// The banner fields every kind writes in content; each kind's `Describe` starts with it,
  /// since the registry finds fields on the exact type.
  template <class T>
  static void DescribeBanner(pb::Fields<T>& f) {
    f.template Field<float>("_fadeInDuration", &T::_fadeInDuration)
        .template Field<float>("_fadeOutDuration", &T::_fadeOutDuration);
  }

 protected:
  void Awake() override;
  void Start() override;

  /// Sets the flag and fades in; false (and nothing done) when already shown.
  bool BeginShow();
  /// Clears the flag and fades out; false (and nothing done) when already hidden.
  bool BeginHide();

  float _fadeInDuration = 0.25f;   ///< seconds, >= 0
  float _fadeOutDuration = 0.25f;  ///< seconds, >= 0
  pb::Handle<pb::CanvasGroup> _canvasGroup;
  bool _visible = false;
  pb::Tween _fade;
};

}  // namespace planetbot
