#pragma once

#include "hud/HudBanner.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/core/Event.h"

namespace planetbot {

/// The jetpack flight bar: it fills over the flight's length while the jets burn and drains
/// in `_cooldownDuration` when they stop.
class JetpackUI : public HudBanner {
 public:
  void Show();
  void Hide();

  static void Describe(pb::Fields<JetpackUI>& f) {
    DescribeBanner(f);
    f.Field("_cooldownDuration", &JetpackUI::_cooldownDuration)
        .Field("_flightTimeImage", &JetpackUI::_flightTimeImage);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnJetpackStart(float flightTime);
  void OnJetpackStop();
  void FillTo(float fill, float duration, bool linear);

  float _cooldownDuration = 0.5f;  ///< seconds of the drain after a flight, >= 0
  pb::Handle<pb::CanvasImage> _flightTimeImage;
  pb::Tween _fill;
  pb::Subscription _jetpackStart, _jetpackStop;
};

}  // namespace planetbot
