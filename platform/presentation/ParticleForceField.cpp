/*
 * Registers a component whose only described field is its pull strength.
 */
#include "platform/presentation/ParticleForceField.h"

#include "platform/core/ComponentRegistry.h"

namespace pb {

PB_REGISTER_COMPONENT(ParticleForceField);

}  // namespace pb
