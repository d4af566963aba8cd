/*
 * Credits a collected coin pickup to the run loot, with a yield set by campaign level.
 */
#include "level/LootGold.h"

#include "backend/run/PlayerLoot.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LootGold);

void LootGold::OnCollected() {
  PlayerLoot::Instance().CollectCoin(Config().GetCoinsYield(LevelIndex()));
}

}  // namespace planetbot
