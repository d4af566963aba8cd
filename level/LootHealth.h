#pragma once

#include <memory>

#include "level/Loot.h"
#include "level/LootHealthStats.h"
#include "player/LootEvents.h"

namespace planetbot {

/// A medpack. It waits, settled, until the robot has been hurt: at full health it is never
/// collectible, so its bundle stays. `OnHealthCollected` is declared where the robot hears it.
class LootHealth : public Loot, public LootHealthEvents {
 public:
  bool Collectible() const override;

  static void Describe(pb::Fields<LootHealth>& f) {
    DescribeLoot(f);
    f.Field("_stats", &LootHealth::_stats);
  }

 protected:
  void OnCollected() override;

 private:
  std::shared_ptr<const LootHealthStats> _stats;
};

}  // namespace planetbot
