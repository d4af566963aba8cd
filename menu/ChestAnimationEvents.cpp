/*
 * Registers the relay of the chest model's clip events by name.
 */
#include "menu/ChestAnimationEvents.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ChestAnimationEvents);

}  // namespace planetbot
