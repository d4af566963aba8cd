#pragma once

#include "platform/core/Component.h"

namespace planetbot {

/// Passes the application's pause and resume on to the ads.
class AdManager : public pb::Component {
 protected:
  void OnApplicationPause(bool paused) override;
};

}  // namespace planetbot
