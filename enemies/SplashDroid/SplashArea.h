#pragma once

#include <memory>

#include "enemies/SplashDroid/SplashDroidStats.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/ParticleSystem.h"

namespace planetbot {

/// The smoke cloud a splash droid leaves: after its warm-up it hurts the robot inside it at
/// every interval for its duration, then fades and goes.
class SplashArea : public pb::Component {
 public:
  void DealDamage();
  /// Metres around the cloud within which it hurts.
  float DamageRadius() const { return _stats ? _stats->SplashDamageRadius : 0; }

  static void Describe(pb::Fields<SplashArea>& f) {
    f.Field("_stats", &SplashArea::_stats).Field("_splashParticles", &SplashArea::_splashParticles);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<const SplashDroidStats> _stats;
  pb::Handle<pb::ParticleSystem> _splashParticles;
  SimpleTimerRef _warmupTimer;
  SimpleTimerRef _activeTimer;
  SimpleTimerRef _damageTimer;
};

}  // namespace planetbot
