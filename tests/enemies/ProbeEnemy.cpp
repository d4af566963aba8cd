/*
 * Registers the probe kind as a component through the registry macro.
 */
#include "ProbeEnemy.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ProbeEnemy);

}  // namespace planetbot
