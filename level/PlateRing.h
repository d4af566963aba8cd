#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace planetbot {

/// A pressure plate's progress ring as the plate drives it: fills while the robot stands on
/// the plate, turns active when full, then drains and turns inactive when empty.
class PlateRing : public pb::Component {
 public:
  virtual bool Active() const = 0;
  /// The fill, 0..1.
  virtual float Progress() const = 0;
  virtual bool Interacting() const = 0;
  /// Once, before the first frame; seconds > 0 (an argument error otherwise).
  virtual void SetSecondsToActivate(float seconds) = 0;
  virtual void SetSecondsToDeactivate(float seconds) = 0;
  /// Every frame.
  virtual void SetPlatePosition(const pb::Vector3& position) = 0;
  virtual void SetInteracting(bool interacting) = 0;
};

}  // namespace planetbot
