#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/core/Reflection.h"
#include "rules/unlocks/LockingConfig.h"

namespace planetbot {

/// The end-of-level view of a victory.
///
/// STAND-IN for the in-level interface's view: `Show` at once does what its button does
/// (marks the run and leaves the level), so a level can be played to its end without the
/// interface. It also prepares the store review of a won level at the review level, which the
/// menu then launches. The interface's own view replaces this file and keeps these names.
class VictoryViewController : public pb::Component {
 public:
  void Show();

  static void Describe(pb::Fields<VictoryViewController>& f) {
    f.Field("_lockingConfig", &VictoryViewController::_lockingConfig);
    f.Method("Show", &VictoryViewController::Show);
  }

 private:
  std::shared_ptr<const LockingConfig> _lockingConfig;  ///< the unlock levels, for the review level
};

}  // namespace planetbot
