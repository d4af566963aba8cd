#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/AudioSource.h"
#include "platform/presentation/ParticleSystem.h"

namespace planetbot {

/// The flames' look and sound at the muzzle of a flame droid or minion.
class FlameDroidMuzzle : public pb::Component {
 public:
  /// Plays every particle system and the fire sound.
  void StartFire();
  void StopFire();

  static void Describe(pb::Fields<FlameDroidMuzzle>& f) {
    f.Field("_fireParticles", &FlameDroidMuzzle::_fireParticles)
        .Field("_fireAudio", &FlameDroidMuzzle::_fireAudio);
  }

 private:
  std::vector<pb::Handle<pb::ParticleSystem>> _fireParticles;
  pb::Handle<pb::AudioSource> _fireAudio;
};

}  // namespace planetbot
