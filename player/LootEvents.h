#pragma once

#include "platform/core/Event.h"

namespace planetbot {

/// The medpack's arrival as the robot hears it. The level's medpack pickup derives from this
/// class, so `LootHealth::OnHealthCollected` names this event; the robot sits below the level
/// and listens here.
class LootHealthEvents {
 public:
  /// A medpack reached the robot: the fraction (0..1) of the maximum hit points to restore.
  static inline pb::Event<float> OnHealthCollected;
};

/// The first arrival of a loot bundle, when it is a tech part, as the robot hears it; the
/// level's scrap pickup derives from this class (`LootScrap::OnFirstScrapCollected`).
class LootScrapEvents {
 public:
  /// Whether the bundle holds a power core (the robot then plays the blue burst).
  static inline pb::Event<bool> OnFirstScrapCollected;
};

}  // namespace planetbot
