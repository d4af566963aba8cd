#pragma once

#include "platform/core/Event.h"
#include "player/WorkbenchUpgrade.h"

namespace planetbot {

/// The workbench offer's events: the upgrade the player picked, or the offer closed without
/// one. The robot's weapons and the target selector hear them.
class WorkbenchUI {
 public:
  static inline pb::Event<WorkbenchUpgrade> OnUpgradeSelected;
  static inline pb::Event<> OnUpgradeAbandoned;
};

}  // namespace planetbot
