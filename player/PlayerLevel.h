#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "rules/campaign/PlanetName.h"

namespace planetbot {

/// The level the robot plays in, as the robot sees it. The robot sits below the level, so it
/// states here what it needs: the level controller implements this, registers itself while
/// it lives and raises these events, and the robot never reaches up into the level.
class PlayerLevel : public pb::Component {
 public:
  /// The registered level, or null outside a level.
  static PlayerLevel* Current() { return _current.Get(); }

  /// The robot stands on its respawn point again.
  static inline pb::Event<> OnPlayerRespawn;
  static inline pb::Event<> OnPlayerObstacleEnter;
  static inline pb::Event<> OnPlayerObstacleExit;
  /// The level is won or lost (the robot died or the last section is clear).
  static inline pb::Event<> OnGameOver;
  /// The bomb of a bomb stage went off (the in-level interface's countdown ran out).
  static inline pb::Event<> OnBombExploded;

  /// Starts moving the robot back to its last respawn point; false when none was reached yet.
  virtual bool Respawn() = 0;
  /// The planet of the level being played; none while no level loader is there.
  virtual std::optional<PlanetName> CurrentPlanet() const = 0;

 protected:
  /// The latest registered is the current one.
  void RegisterAsCurrentLevel() { _current = this; }
  void UnregisterAsCurrentLevel() {
    if (_current.Is(this)) _current.Reset();
  }

 private:
  static inline pb::Handle<PlayerLevel> _current;
};

}  // namespace planetbot
