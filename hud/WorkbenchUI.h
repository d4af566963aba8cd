#pragma once

#include "platform/core/Event.h"
#include "player/PlayerControls.h"
#include "player/WorkbenchUpgrade.h"

namespace planetbot {

/// The workbench offer's events: the upgrade the player picked, or the offer closed without
/// one. They are the robot's own (`PlayerControls`), which its crafting hears; the target
/// selector hears them too.
class WorkbenchUI {
 public:
  static inline pb::Event<WorkbenchUpgrade>& OnUpgradeSelected = PlayerControls::OnUpgradeSelected;
  static inline pb::Event<>& OnUpgradeAbandoned = PlayerControls::OnUpgradeAbandoned;
};

}  // namespace planetbot
