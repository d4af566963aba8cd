#pragma once

#include "level/WorldBombEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace planetbot {

/// A bomb's defuse ring as the bomb drives it: four parts, each filling in a quarter of the
/// defuse duration while the robot defuses; an interrupted part starts again from empty.
class BombRing : public pb::Component, public WorldBombEvents {
 public:
  /// All four parts are done.
  virtual bool Complete() const = 0;
  virtual bool Interacting() const = 0;
  /// Once, before the first frame; seconds > 0 (an argument error otherwise).
  virtual void SetDefuseDuration(float seconds) = 0;
  /// Every frame.
  virtual void SetBombPosition(const pb::Vector3& position) = 0;
  virtual void SetInteracting(bool interacting) = 0;
};

}  // namespace planetbot
