#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Leans the robot's model forward while it flies along the stick.
class PlayerModelTilt : public pb::Component {
 public:
  bool Tilt = false;

  static void Describe(pb::Fields<PlayerModelTilt>& f) {
    f.Field("_tiltAngle", &PlayerModelTilt::_tiltAngle).Field("_tiltSpeed", &PlayerModelTilt::_tiltSpeed);
  }

 protected:
  void Update() override;

 private:
  float _tiltAngle = 25;  ///< degrees about the model's own x axis
  float _tiltSpeed = 20;  ///< blend rate per second, >= 0
};

}  // namespace planetbot
