#pragma once

#include "platform/core/Component.h"

namespace planetbot {

/// Keeps its object at the main camera's position and rotation.
class CameraConstraint : public pb::Component {
 protected:
  void Update() override;
};

}  // namespace planetbot
