#pragma once

#include "hud/WorldLockedRing.h"
#include "level/WorkbenchRing.h"

namespace planetbot {

/// The workbench's ring over it: fills at 1.25 per second while the robot waits next to it;
/// its locked label tells when the workbench unlocks.
class WorldWorkbenchUI : public WorldLockedRing<WorkbenchRing> {
 public:
  WorldWorkbenchUI() : WorldLockedRing<WorkbenchRing>({0, 4, 0}) {}

  void SetWorkbenchPosition(const pb::Vector3& position) override { PlaceAt(position); }

  static void Describe(pb::Fields<WorldWorkbenchUI>& f) { DescribeRing(f); }

 protected:
  void Start() override;
  void PlayLoadingStarted() override;
  void PlayLocked() override;
};

}  // namespace planetbot
