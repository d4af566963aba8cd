#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Senses a ledge just ahead of the running robot inside an obstacle section, for automatic
/// take-off. An idle stick counts as ground so that standing at a ledge never takes off.
class PlayerTakeOffDetector : public pb::Component {
 public:
  bool TakeOff() const;

  void OnObstacleEnter() { _obstacle = true; }
  void OnObstacleExit() { _obstacle = false; }

  static void Describe(pb::Fields<PlayerTakeOffDetector>& f) {
    f.Field("_raycastLength", &PlayerTakeOffDetector::_raycastLength)
        .Field("_offset", &PlayerTakeOffDetector::_offset);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  float _raycastLength = 10;  ///< units of the downward probe, > 0
  float _offset = 0.5f;       ///< units ahead along the stick where the probe starts, >= 0
  bool _grounded = true;
  bool _obstacle = false;
  pb::Subscription _onObstacleEnter;
  pb::Subscription _onObstacleExit;
};

}  // namespace planetbot
