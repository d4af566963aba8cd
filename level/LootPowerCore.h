#pragma once

#include "level/Loot.h"

namespace planetbot {

/// A power-core pickup; its bundle arrives with the blue burst.
class LootPowerCore : public Loot {
 public:
  bool BlueVfx() const override { return true; }

  static void Describe(pb::Fields<LootPowerCore>& f) { DescribeLoot(f); }

 protected:
  void OnCollected() override;
};

}  // namespace planetbot
