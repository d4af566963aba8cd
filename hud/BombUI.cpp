#include "hud/BombUI.h"

#include <cmath>

#include "hud/WorldBombUI.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"

namespace planetbot {

PB_REGISTER_COMPONENT(BombUI);

namespace {
constexpr float BombPlatePadding = 50;  // canvas units of plate around the text
}

void BombUI::OnEnable() {
  _defuseBomb = WorldBombUI::OnDefuseBomb.Subscribe([this] { OnDefuseBomb(); });
}

void BombUI::OnDisable() {
  _defuseBomb.Reset();
}

void BombUI::Show(float seconds) {
  if (_visible || _defused || _exploded || _stopped) return;
  BeginShow();
  if (!_explodeTimer) _explodeTimer = SimpleTimer::CreateFromSeconds(seconds);
  ShowSeconds(seconds);
}

void BombUI::Hide() {
  // Only the end of play hides the countdown: the bomb cannot go off after a win or a loss.
  _explodeTimer.reset();
  _stopped = true;
  BeginHide();
}

void BombUI::Update() {
  if (!_explodeTimer) return;
  if (SimpleTimer::Expired(_explodeTimer)) {
    _explodeTimer.reset();
    _exploded = true;
    BeginHide();
    OnBombExploded.Raise();
    return;
  }
  ShowSeconds(_explodeTimer->RemainingTime());
}

void BombUI::ShowSeconds(float seconds) {
  // The default rounding mode ties to even: 30.5 shows 30, 31.5 shows 32.
  int whole = static_cast<int>(std::nearbyint(seconds));
  if (whole == _secondsToExplode) return;
  _secondsToExplode = whole;
  auto* text = _waveText.Get();
  if (!text) return;
  text->Text = pb::Format::Pattern("{0:D2}s to explosion", whole);
  if (auto* plate = _backgroundRect.Get()) plate->SizeDelta.x = text->PreferredWidth() + BombPlatePadding;
}

void BombUI::OnDefuseBomb() {
  _explodeTimer.reset();
  _defused = true;
  BeginHide();
}

}  // namespace planetbot
