#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace planetbot {

/// The robot's world health bar as the robot drives it; the in-level interface's bar
/// implements this.
class PlayerHealthBar : public pb::Component {
 public:
  /// Every frame: the robot's position.
  virtual void SetPlayerPosition(const pb::Vector3& position) = 0;
  /// After every change of health: health over the maximum, 0..1.
  virtual void SetHealth(float fraction) = 0;
  /// At game over: the bar goes.
  virtual void Remove() = 0;
};

}  // namespace planetbot
