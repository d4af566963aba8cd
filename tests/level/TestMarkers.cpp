/*
 * Registers TestMarkers as a component, so scene JSON can name it.
 */
#include "TestMarkers.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Content.h"
#include "player/PlayerStats.h"

namespace leveltest {
PB_REGISTER_COMPONENT(TestMarkers);
}
