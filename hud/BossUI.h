#pragma once

#include "hud/HudBanner.h"
#include "platform/canvas/CanvasImage.h"

namespace planetbot {

/// The boss health bar: its fill follows the boss's health at `_healthSpeed` fill units per
/// second of game time, so a boss losing half its health at once drains the bar in 1 s.
class BossUI : public HudBanner {
 public:
  /// A full bar, fading in.
  void Show();
  void Hide();
  /// The fill the bar moves toward, clamped to 0..1.
  void UpdateHealth(float percentage);
  float HealthValue() const { return _healthValue; }

  static void Describe(pb::Fields<BossUI>& f) {
    DescribeBanner(f);
    f.Field("_healthSpeed", &BossUI::_healthSpeed).Field("_health", &BossUI::_health);
  }

 protected:
  void Update() override;

 private:
  float _healthSpeed = 0.5f;  ///< fill units per second of game time, > 0
  pb::Handle<pb::CanvasImage> _health;
  float _healthValue = 1;
};

}  // namespace planetbot
