/*
 * Schedules the removal of its own object at its first run, after `_lifetime` seconds.
 */
#include "enemies/common/EnemyEffectLifetime.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemyEffectLifetime);

void EnemyEffectLifetime::Start() {
  GetGameObject().Destroy(_lifetime);
}

}  // namespace planetbot
