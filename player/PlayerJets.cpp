/*
 * Starts and stops all the configured flame particle systems together, skipping handles that
 * resolve to nothing.
 */
#include "player/PlayerJets.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerJets);

void PlayerJets::StartJets() {
  for (auto& jet : _jetParticles)
    if (auto* p = jet.Get()) p->Play();
}

void PlayerJets::StopJets() {
  for (auto& jet : _jetParticles)
    if (auto* p = jet.Get()) p->Stop();
}

}  // namespace planetbot
