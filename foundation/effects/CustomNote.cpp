/*
 * Registers a component that holds a text field and has no code to run.
 */
#include "foundation/effects/CustomNote.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(CustomNote);

}  // namespace planetbot
