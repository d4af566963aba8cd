#pragma once

#include "hud/tutorials/Tutorial.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace planetbot {

/// Teaches the missiles: the missile button stays hidden until the robot, in the tutorial's
/// active section, passes the marker `_showOnPassed` (along z); then it pulses, the blast
/// button is off and the game eases to a stop until a missile is launched.
class MissileTutorial : public Tutorial {
 public:
  MissileTutorial() : Tutorial("Launch a MISSILE", "to destroy the enemy") {}

  /// Arms the hint; bound in content to the section's activation.
  void OnSectionActivated();

  static void Describe(pb::Fields<MissileTutorial>& f) {
    DescribeHint(f);
    f.Field("_showOnPassed", &MissileTutorial::_showOnPassed);
    f.Method("OnSectionActivated", &MissileTutorial::OnSectionActivated);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  pb::Handle<pb::GameObject> _showOnPassed;  ///< the marker the robot passes
  bool _ready = false;
  pb::Handle<pb::GameObject> _player;
  pb::Subscription _playerSpawned, _missile;
};

}  // namespace planetbot
