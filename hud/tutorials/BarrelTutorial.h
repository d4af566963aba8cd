#pragma once

#include "hud/tutorials/Tutorial.h"
#include "level/Section.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "player/PlayerShotgunAttack.h"

namespace planetbot {

/// Teaches the barrels: once its section is active and an explosive barrel lies within the
/// cone blast's reach, the blast button pulses, the missile button is off and the game eases
/// to a stop until the player blasts. Its own section cleared first ends the lesson unseen.
class BarrelTutorial : public Tutorial {
 public:
  BarrelTutorial() : Tutorial("Use ELECTRIC BLAST", "to ignite the barrel") {}

  /// Arms the hint; bound in content to the section's activation.
  void OnSectionActivated();

  static void Describe(pb::Fields<BarrelTutorial>& f) {
    DescribeHint(f);
    f.Method("OnSectionActivated", &BarrelTutorial::OnSectionActivated);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnSectionClear(Section& section);

  bool _ready = false;
  bool _hintShown = false;  // the hint is up and waits for the blast
  pb::Handle<PlayerShotgunAttack> _player;
  pb::Handle<Section> _section;
  pb::Subscription _playerSpawned, _blast, _sectionClear;
};

}  // namespace planetbot
