/*
 * Registers the test projectile and bomb with the component registry.
 */
#include "TestKinds.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(TestProjectile);
PB_REGISTER_COMPONENT(TestBomb);

}  // namespace planetbot
