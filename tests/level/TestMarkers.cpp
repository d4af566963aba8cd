#include "TestMarkers.h"

#include "platform/core/ComponentRegistry.h"

namespace leveltest {
PB_REGISTER_COMPONENT(TestMarkers);
}
