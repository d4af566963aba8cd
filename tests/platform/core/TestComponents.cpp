/*
 * Hands both test components to the component registry by type.
 */
#include "TestComponents.h"

namespace coretest {
PB_REGISTER_COMPONENT(Recorder);
PB_REGISTER_COMPONENT(FixedCounter);
}  // namespace coretest
