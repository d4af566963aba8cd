/*
 * Hands the flame droid's code the minion's own stats record through the FlameStats override, and
 * plays the minion's own feedback when it is destroyed.
 */
#include "enemies/FlameMinion/FlameMinion.h"

#include "enemies/common/StatsOrDefaults.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(FlameMinion);

std::shared_ptr<const FlameDroidStats> FlameMinion::FlameStats() const {
  return StatsOrDefaults(_minionStats);
}

void FlameMinion::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_FlameMinion_Destroyed();
}

}  // namespace planetbot
