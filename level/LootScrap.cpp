/*
 * Announces the first scrap of a bundle to arrive, and credits collected scrap as tech parts by
 * campaign level.
 */
#include "level/LootScrap.h"

#include "backend/run/PlayerLoot.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LootScrap);

void LootScrap::OnFirstCollected(bool blueVfx) {
  OnFirstScrapCollected.Raise(blueVfx);
}

void LootScrap::OnCollected() {
  PlayerLoot::Instance().CollectPart(Config().GetPartsYield(LevelIndex()));
}

}  // namespace planetbot
