#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/presentation/ParticleSystem.h"

namespace planetbot {

/// The muzzle flash of a projectile weapon, played at every shot.
class ProjectileMuzzleVfx : public pb::Component {
 public:
  static void Describe(pb::Fields<ProjectileMuzzleVfx>& f) {
    f.Field("_muzzleFlash", &ProjectileMuzzleVfx::_muzzleFlash)
        .Field("_muzzleParticles", &ProjectileMuzzleVfx::_muzzleParticles)
        .Field("_minMuzzleParticles", &ProjectileMuzzleVfx::_minMuzzleParticles)
        .Field("_maxMuzzleParticles", &ProjectileMuzzleVfx::_maxMuzzleParticles);
    f.Method("Play", &ProjectileMuzzleVfx::Play);
  }

  /// Plays the flash and emits from `_minMuzzleParticles` up to one less than
  /// `_maxMuzzleParticles` particles.
  void Play();

 private:
  pb::Handle<pb::ParticleSystem> _muzzleFlash;
  pb::Handle<pb::ParticleSystem> _muzzleParticles;
  int _minMuzzleParticles = 2;  ///< particles at least, >= 0
  int _maxMuzzleParticles = 6;  ///< particles below this, > min
};

}  // namespace planetbot
