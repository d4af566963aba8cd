#pragma once

#include "foundation/time/SimpleTimer.h"
#include "hud/HudBanner.h"
#include "platform/canvas/CanvasText.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Event.h"
#include "player/PlayerLevel.h"

namespace planetbot {

/// The bomb countdown of a bomb stage: "09s to explosion" on the game clock. One-shot per
/// level: once defused, exploded or hidden at the end of play it cannot be shown again, and a
/// countdown hidden by the end of play never explodes.
class BombUI : public HudBanner {
 public:
  /// The robot's own event, under the countdown's name.
  static inline pb::Event<>& OnBombExploded = PlayerLevel::OnBombExploded;

  /// Starts the countdown of `seconds` (a running one keeps running) and fades in; refused
  /// while shown or once the countdown is over.
  void Show(float seconds);
  /// Fades out and stops the countdown for good: after a win or a loss the bomb is over.
  void Hide();
  bool Defused() const { return _defused; }
  bool Exploded() const { return _exploded; }

  static void Describe(pb::Fields<BombUI>& f) {
    DescribeBanner(f);
    f.Field("_waveText", &BombUI::_waveText).Field("_backgroundRect", &BombUI::_backgroundRect);
  }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void OnDefuseBomb();
  void ShowSeconds(float seconds);

  pb::Handle<pb::CanvasText> _waveText;
  pb::Handle<pb::RectTransform> _backgroundRect;
  SimpleTimerRef _explodeTimer;
  bool _defused = false;
  bool _exploded = false;
  bool _stopped = false;
  int _secondsToExplode = -1;
  pb::Subscription _defuseBomb;
};

}  // namespace planetbot
