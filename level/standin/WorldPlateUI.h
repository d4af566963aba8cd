#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A pressure plate's progress ring: fills while the robot stands on the plate, turns
/// active when full, then drains and turns inactive when empty.
///
/// STAND-IN for the in-level interface's ring (no drawing): the fill and drain rules only.
/// The interface's own ring replaces this file and keeps these names.
class WorldPlateUI : public pb::Component {
 public:
  bool Active() const { return _active; }
  float Progress() const { return _progress; }
  void SetSecondsToActivate(float duration);    ///< seconds, > 0
  void SetSecondsToDeactivate(float duration);  ///< seconds, > 0
  void SetPlatePosition(const pb::Vector3& position);
  void SetInteracting(bool interacting) { _interacting = interacting; }

  static void Describe(pb::Fields<WorldPlateUI>&) {}

 protected:
  void Update() override;

 private:
  bool _active = false;
  bool _interacting = false;
  float _progress = 0;
  float _fillSpeed = 1;
  float _drainSpeed = 1;
};

}  // namespace planetbot
