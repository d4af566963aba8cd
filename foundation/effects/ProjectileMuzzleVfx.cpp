/*
 * Fires a muzzle flash and a random burst of particles, each left out when its handle is empty.
 */
#include "foundation/effects/ProjectileMuzzleVfx.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ProjectileMuzzleVfx);

void ProjectileMuzzleVfx::Play() {
  if (auto* flash = _muzzleFlash.Get()) flash->Play();
  // A negative count drawn from the bounds becomes an empty burst.
  if (auto* particles = _muzzleParticles.Get())
    particles->Emit(std::max(0, pb::Random::Range(_minMuzzleParticles, _maxMuzzleParticles)));
}

}  // namespace planetbot
