/*
 * Simulates particles as a list of remaining lifetimes. Play opens an emission cycle, Update ages
 * the list and then emits by rate, and Emit adds a burst directly; both ways of adding go through
 * Spawn, which enforces the cap.
 */
#include "platform/presentation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"

namespace pb {

PB_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Awake() {
  if (PlayOnAwake) Play();
}

void ParticleSystem::Play() {
  _playing = true;
  _time = 0;
  _emissionDebt = 0;
  ++_playCount;
}

void ParticleSystem::Stop() {
  _playing = false;
}

void ParticleSystem::Clear() {
  _playing = false;
  _particles.clear();
}

void ParticleSystem::Emit(int count) {
  if (count < 0) throw ArgumentError("A particle system cannot emit a negative number of particles.");
  // Counts the request, even when the cap lets fewer particles in.
  _emitted += count;
  _lastEmit = count;
  Spawn(count);
}

void ParticleSystem::Spawn(int count) {
  int room = std::max(0, MaxParticles - static_cast<int>(_particles.size()));
  _particles.insert(_particles.end(), static_cast<size_t>(std::min(count, room)), StartLifetime);
}

void ParticleSystem::Update() {
  float dt = Time::DeltaTime();
  for (auto& p : _particles) p -= dt;
  std::erase_if(_particles, [](float p) { return p <= 0; });
  if (!_playing) return;
  _time += dt;
  _emissionDebt += EmissionRate * dt;
  // The fraction carries over: at 10 per second, a 0.25 s frame owes 2.5, so 2 spawn and 0.5 stays
  // owed.
  int whole = static_cast<int>(std::floor(_emissionDebt));
  _emissionDebt -= static_cast<float>(whole);
  Spawn(whole);
  // Tested after spawning, so the frame that ends a cycle still emits.
  if (!Loop && _time >= Duration) _playing = false;
}

}  // namespace pb
