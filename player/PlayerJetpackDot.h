#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace planetbot {

/// The ground dot under the flying robot as the robot drives it; the in-level interface's dot
/// implements this.
class PlayerJetpackDot : public pb::Component {
 public:
  /// Every frame: the robot's position (the dot keeps its own height).
  virtual void SetPlayerPosition(const pb::Vector3& position) = 0;
  /// At every fixed step.
  virtual void SetHidden(bool hidden) = 0;
};

}  // namespace planetbot
