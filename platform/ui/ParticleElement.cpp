/*
 * Records each burst with its time, origin and particle count; without an engine the time is 0.
 */
#include "platform/ui/ParticleElement.h"

#include "platform/core/Engine.h"

namespace pb {

void ParticleElement::Burst() {
  double now = Engine::HasCurrent() ? Engine::Current().UnscaledTimePrecise() : 0.0;
  _bursts.push_back({now, WorldBound().Center(), Count});
}

}  // namespace pb
