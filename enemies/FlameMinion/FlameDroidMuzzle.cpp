/*
 * Starts and stops the muzzle's particle systems and fire sound together, passing over handles
 * that resolve to nothing, so a muzzle with parts unset still works.
 */
#include "enemies/FlameMinion/FlameDroidMuzzle.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(FlameDroidMuzzle);

void FlameDroidMuzzle::StartFire() {
  for (auto& p : _fireParticles)
    if (auto* particles = p.Get()) particles->Play();
  if (auto* audio = _fireAudio.Get()) audio->Play();
}

void FlameDroidMuzzle::StopFire() {
  for (auto& p : _fireParticles)
    if (auto* particles = p.Get()) particles->Stop();
  if (auto* audio = _fireAudio.Get()) audio->Stop();
}

}  // namespace planetbot
