#include "enemies/FlameMinion/FlameMinion.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(FlameMinion);

std::shared_ptr<const FlameDroidStats> FlameMinion::FlameStats() const {
  static const auto defaults = std::make_shared<const FlameMinionStats>();
  if (_minionStats) return _minionStats;
  return defaults;
}

void FlameMinion::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_FlameMinion_Destroyed();
}

}  // namespace planetbot
