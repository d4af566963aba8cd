#pragma once

#include "hud/WorldLockedRing.h"
#include "level/ChestRing.h"

namespace planetbot {

/// A chest's ring over the chest (for a chest that needs a rewarded ad): fills at 1.25 per
/// second while the robot waits next to it; its locked label shows while a fight goes on. The
/// label's text and first state are the template's.
class WorldChestUI : public WorldLockedRing<ChestRing> {
 public:
  WorldChestUI() : WorldLockedRing<ChestRing>({0, 3, 0}) {}

  void SetChestPosition(const pb::Vector3& position) override { PlaceAt(position); }

  static void Describe(pb::Fields<WorldChestUI>& f) { DescribeRing(f); }

 protected:
  void PlayLoadingStarted() override;
  void PlayLocked() override;
};

}  // namespace planetbot
