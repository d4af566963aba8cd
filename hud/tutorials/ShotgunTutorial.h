#pragma once

#include "hud/tutorials/Tutorial.h"
#include "platform/core/Event.h"

namespace planetbot {

/// Teaches the cone blast: its button stays hidden until, in the tutorial's section, the
/// robot fires its first primary shot; then the button pulses and the game eases to a stop
/// until the player blasts.
class ShotgunTutorial : public Tutorial {
 public:
  ShotgunTutorial() : Tutorial("Hit enemies", "with ELECTRIC BLAST") {}

  /// Arms the hint; bound in content to the section's activation.
  void OnSectionActivated();

  static void Describe(pb::Fields<ShotgunTutorial>& f) {
    DescribeHint(f);
    f.Method("OnSectionActivated", &ShotgunTutorial::OnSectionActivated);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  bool _ready = false;
  pb::Subscription _primaryShot, _blast;
};

}  // namespace planetbot
