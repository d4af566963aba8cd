#pragma once

#include "platform/core/Event.h"
#include "rules/catalogue/InventoryItem.h"

namespace planetbot {

/// A material that the robot picks up in a level.
class LootMaterial {
 public:
  /// Raised after a pick-up has been recorded in the run loot: the material's catalogue item
  /// and the amount picked up.
  static inline pb::Event<const InventoryItem&, int> OnMaterialCollected;
};

}  // namespace planetbot
