#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace planetbot {

/// A chest's opening ring as the chest drives it: fills while the robot waits next to it and
/// empties when it leaves; its locked label pops in with a shake and fades out.
class ChestRing : public pb::Component {
 public:
  virtual bool Complete() const = 0;
  virtual bool Interacting() const = 0;
  /// Every frame.
  virtual void SetChestPosition(const pb::Vector3& position) = 0;
  virtual void SetInteracting(bool interacting) = 0;
  /// May be called every frame the lock applies: the label pops in once.
  virtual void ShowLocked() = 0;
  virtual void HideLocked() = 0;
};

}  // namespace planetbot
