/*
 * Passes the component's level, currency and combat fields to the shared PlayerLoadout on waking,
 * with two flags fixed to false and the largest int as last argument.
 */
#include "backend/run/DebugPlayerLoadout.h"

#include <limits>

#include "backend/run/PlayerLoadout.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(DebugPlayerLoadout);

void DebugPlayerLoadout::Awake() {
  PlayerLoadout::Instance().SetLoadoutIfEmpty(_level, _parts, _coins, _skipAds, _playerHp, _playerAtk,
                                              _uniqueEffects, _skipAllAds, _playerBelowOptimalPower, false,
                                              false, std::numeric_limits<int>::max());
}

}  // namespace planetbot
