#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace pb {

/// A particle emitter, headless: it keeps how many particles live and how often it was
/// played and emitted, on the game clock.
class ParticleSystem : public Component {
 public:
  float Duration = 1;  ///< seconds of one emission cycle, > 0
  bool Loop = false;   ///< emits again after each cycle until stopped
  bool PlayOnAwake = false;
  float EmissionRate = 0;   ///< particles per second while playing, >= 0
  float StartLifetime = 1;  ///< seconds each particle lives, > 0
  int MaxParticles = 1000;  ///< living particles at most, >= 0

  static void Describe(Fields<ParticleSystem>& f) {
    f.Field("Duration", &ParticleSystem::Duration)
        .Field("Loop", &ParticleSystem::Loop)
        .Field("PlayOnAwake", &ParticleSystem::PlayOnAwake)
        .Field("EmissionRate", &ParticleSystem::EmissionRate)
        .Field("StartLifetime", &ParticleSystem::StartLifetime)
        .Field("MaxParticles", &ParticleSystem::MaxParticles);
    f.Method("Play", &ParticleSystem::Play).Method("Stop", &ParticleSystem::Stop);
  }

  /// Starts a new emission cycle; particles already alive stay.
  void Play();
  /// Stops emitting; living particles run out their lifetime.
  void Stop();
  /// Stops and removes every particle.
  void Clear();
  /// Adds `count` particles at once (>= 0), whether playing or not.
  void Emit(int count);

  /// Emitting (within a cycle, or looping).
  bool IsPlaying() const { return _playing; }
  /// Emitting or with particles still alive.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  int PlayCount() const { return _playCount; }
  /// Particles added by `Emit` calls since creation.
  int EmittedCount() const { return _emitted; }
  /// The count of the last `Emit` call.
  int LastEmitCount() const { return _lastEmit; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Spawn(int count);

  bool _playing = false;
  float _time = 0;
  float _emissionDebt = 0;
  std::vector<float> _particles;  // remaining lifetime of each
  int _playCount = 0;
  int _emitted = 0;
  int _lastEmit = 0;
};

}  // namespace pb
