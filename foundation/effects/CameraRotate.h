#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Developer tool: turns its object steadily about its own axes.
class CameraRotate : public pb::Component {
 public:
  float speedX = 0;  ///< degrees per second about the object's x
  float speedY = 0;  ///< degrees per second about the object's y
  float speedZ = 0;  ///< degrees per second about the object's z

  static void Describe(pb::Fields<CameraRotate>& f) {
    f.Field("speedX", &CameraRotate::speedX)
        .Field("speedY", &CameraRotate::speedY)
        .Field("speedZ", &CameraRotate::speedZ);
  }

 protected:
  void Update() override;
};

}  // namespace planetbot
