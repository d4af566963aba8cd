/*
 * Fills the run record on Awake only if it is empty, so a run begun elsewhere keeps its stage and
 * counts.
 */
#include "backend/run/DebugPlayerLoot.h"

#include "backend/run/PlayerLoot.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(DebugPlayerLoot);

void DebugPlayerLoot::Awake() {
  PlayerLoot::Instance().StartLevelIfEmpty(_level, false, false);
}

}  // namespace planetbot
