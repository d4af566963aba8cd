/*
 * Credits a collected power core to the run loot, by a yield that ignores the campaign level, then
 * plays its feedback.
 */
#include "level/LootPowerCore.h"

#include "backend/run/PlayerLoot.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LootPowerCore);

void LootPowerCore::OnCollected() {
  PlayerLoot::Instance().CollectPowerCore(Config().GetPowerCoreYield());
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Loot_PowerCore_Collected();
}

}  // namespace planetbot
