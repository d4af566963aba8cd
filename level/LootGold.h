#pragma once

#include "level/Loot.h"

namespace planetbot {

/// A coin pickup.
class LootGold : public Loot {
 public:
  static void Describe(pb::Fields<LootGold>& f) { DescribeLoot(f); }

 protected:
  void OnCollected() override;
};

}  // namespace planetbot
