#pragma once

#include "level/Loot.h"
#include "player/LootEvents.h"

namespace planetbot {

/// A tech-part pickup. `OnFirstScrapCollected` (declared where the robot hears it) fires when
/// it is the first of its bundle to arrive.
class LootScrap : public Loot, public LootScrapEvents {
 public:
  static void Describe(pb::Fields<LootScrap>& f) { DescribeLoot(f); }

 protected:
  void OnFirstCollected(bool blueVfx) override;
  void OnCollected() override;
};

}  // namespace planetbot
