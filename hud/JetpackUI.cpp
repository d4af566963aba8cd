/*
 * Follows the jetpack's start and stop events while enabled and tweens the bar's fill to match.
 * Both events go through `FillTo`, which replaces the running tween, so a flight that starts
 * during a drain takes the bar over.
 */
#include "hud/JetpackUI.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/presentation/Tweens.h"
#include "player/PlayerFlyState.h"

namespace planetbot {

PB_REGISTER_COMPONENT(JetpackUI);

void JetpackUI::OnEnable() {
  _jetpackStart = PlayerFlyState::OnJetpackStart.Subscribe([this](float t) { OnJetpackStart(t); });
  _jetpackStop = PlayerFlyState::OnJetpackStop.Subscribe([this] { OnJetpackStop(); });
}

void JetpackUI::OnDisable() {
  _jetpackStart.Reset();
  _jetpackStop.Reset();
}

void JetpackUI::Show() {
  // Checked ahead of `BeginShow`, since a repeated call would otherwise empty the bar in
  // mid-flight.
  if (_visible) return;
  if (auto* image = _flightTimeImage.Get()) image->SetFillAmount(0);
  BeginShow();
}

void JetpackUI::Hide() {
  BeginHide();
}

void JetpackUI::FillTo(float fill, float duration, bool linear) {
  _fill.Kill();
  pb::Handle<pb::CanvasImage> image = _flightTimeImage;
  _fill = pb::Tweens::To(
      [image] {
        auto* i = image.Get();
        return i ? i->FillAmount : 0.0f;
      },
      [image](const float& v) {
        if (auto* i = image.Get()) i->SetFillAmount(v);
      },
      fill, duration);
  // A linear fill keeps the bar proportional to the time flown: halfway through the flight it is
  // half full.
  if (linear) _fill.SetEase(pb::Ease::Linear);
}

void JetpackUI::OnJetpackStart(float flightTime) {
  FillTo(1, flightTime, true);
}

void JetpackUI::OnJetpackStop() {
  FillTo(0, _cooldownDuration, false);
}

}  // namespace planetbot
