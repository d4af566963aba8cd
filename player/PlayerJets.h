/*
 * Declares the component that switches a list of particle systems on and off as one.
 */
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/ParticleSystem.h"

namespace planetbot {

/// The jetpack flames.
class PlayerJets : public pb::Component {
 public:
  void StartJets();
  void StopJets();

  static void Describe(pb::Fields<PlayerJets>& f) { f.Field("_jetParticles", &PlayerJets::_jetParticles); }

 private:
  // Filled through Describe; an empty list makes both calls do nothing.
  std::vector<pb::Handle<pb::ParticleSystem>> _jetParticles;
};

}  // namespace planetbot
