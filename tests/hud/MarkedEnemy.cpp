/*
 * Registers `MarkedEnemy` as a component, so object JSON can name it.
 */
#include "MarkedEnemy.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MarkedEnemy);

}  // namespace planetbot
