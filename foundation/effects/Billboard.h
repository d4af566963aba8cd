#pragma once

#include "platform/core/Component.h"

namespace planetbot {

/// Faces the same way as the main camera, after all other per-frame work.
class Billboard : public pb::Component {
 protected:
  void LateUpdate() override;
};

}  // namespace planetbot
